/*
 * Renders the fixed page pictures as palette PNGs. AnswerButtonPng blends the page grey toward an
 * ink colour by how much of each pixel the disc covers, then toward white by the digit's glyph
 * mask. WritePagePictures writes twelve such buttons plus two plain grey fills under the program
 * folder. Every blend weight is rounded to eighths, which keeps each picture within the 256
 * colours PaletteBuilder allows.
 */
#include "PagePictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "imaging/CharacterGlyphs.h"
#include "imaging/ImageStyles.h"
#include "imaging/PngEncoder.h"

namespace szt::datagen {
namespace {

constexpr int kButton = 95;            // the pages show the buttons at 95 × 95
const Rgb kPage{207, 207, 207};        // the pages' background, #CFCFCF
const Rgb kDigit{255, 255, 255};

// Linear blend in which t = 0 gives a and t = 1 gives b. For example, mixing the page grey 207
// halfway toward ink 60 gives 207 + (60 − 207) × 0.5 = 133.5, rounded to 134.
Rgb Mix(Rgb a, Rgb b, double t) {
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

/// Builds a palette image pixel by pixel, each colour entered once.
class PaletteBuilder {
public:
    // All indices start at zero, so any pixel never Set shows the first colour entered.
    PaletteBuilder(int w, int h) { image_.width = w, image_.height = h, image_.indices.resize(static_cast<size_t>(w) * h); }
    void Set(int x, int y, Rgb c) {
        // The colour is packed into 24 bits as the map key, so equal colours share one palette
        // index.
        auto key = static_cast<uint32_t>(c.r << 16 | c.g << 8 | c.b);
        // The candidate index is the current palette size; emplace keeps the existing index when
        // the colour is already known.
        auto [it, added] = index_.emplace(key, static_cast<uint8_t>(image_.palette.size()));
        if (added) {
            // A 257th distinct colour would not fit in a uint8_t index.
            if (image_.palette.size() >= 256) throw std::runtime_error("too many colours in a page picture");
            image_.palette.push_back(c);
        }
        image_.indices[static_cast<size_t>(y) * image_.width + x] = it->second;
    }
    const PaletteImage& Image() const { return image_; }

private:
    PaletteImage image_;
    std::map<uint32_t, uint8_t> index_;
};

// Creates any missing parent folders, then truncates the file. The stream state is checked after
// writing, so a failed write is reported.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string PlainPng(int w, int h, Rgb colour) {
    // One palette entry with every index 0 gives a single flat colour.
    PaletteImage image{w, h, {colour}, std::vector<uint8_t>(static_cast<size_t>(w) * h, 0)};
    return EncodePng(image);
}

}  // namespace

std::string AnswerButtonPng(const std::string& fontFile, int digit, uint8_t r, uint8_t g, uint8_t b) {
    // The digit is drawn in a cell a little smaller than the button and centred on it.
    constexpr int kGlyphCell = 64;
    auto glyphs = CharacterGlyphs::Open(fontFile, kGlyphCell);
    const std::string text(1, static_cast<char>('0' + digit));
    if (!glyphs || !glyphs->Covers(text)) throw std::runtime_error("the font cannot draw " + text + ": " + fontFile);
    const std::vector<uint8_t> mask = glyphs->Mask(text);
    const Rgb ink{r, g, b};
    PaletteBuilder out(kButton, kButton);
    // For a 95-pixel button the centre is 47, the middle pixel, and the radius is 45.5, leaving a
    // margin of about two pixels.
    const double centre = (kButton - 1) / 2.0, radius = kButton / 2.0 - 2;
    // With integer division, (95 − 64) / 2 = 15 centres the 64-pixel glyph cell.
    const int offset = (kButton - kGlyphCell) / 2;
    for (int y = 0; y < kButton; ++y) {
        for (int x = 0; x < kButton; ++x) {
            // Edge coverage in eighths keeps the palette small and the rim smooth.
            const double d = std::hypot(x - centre, y - centre);
            // Coverage falls from 1 to 0 across one pixel at the rim. At d = 45.5 it is 0.5, which
            // rounds to 4/8, so that rim pixel is half grey and half ink.
            const double inside = std::clamp(radius + 0.5 - d, 0.0, 1.0);
            Rgb c = Mix(kPage, ink, std::round(inside * 8) / 8);
            const int gx = x - offset, gy = y - offset;
            if (gx >= 0 && gy >= 0 && gx < kGlyphCell && gy < kGlyphCell) {
                const uint8_t cover = mask[static_cast<size_t>(gy) * kGlyphCell + gx];
                // The digit is blended over the disc colour, not over the page, so its white
                // strokes sit on ink.
                c = Mix(c, kDigit, std::round(cover / 255.0 * 8) / 8);
            }
            out.Set(x, y, c);
        }
    }
    return EncodePng(out.Image());
}

void WritePagePictures(const std::string& programFolder, const std::string& fontFile) {
    const std::filesystem::path test = std::filesystem::path(programFolder) / "AppData/Resource/Test";
    struct Ink {
        const char* folder;
        Rgb colour;
    };
    // Three inks times digits 1–4 give twelve files, each written as <digit>.png in its ink's
    // folder.
    for (const Ink& ink : {Ink{"black", {60, 60, 60}}, Ink{"green", {20, 140, 40}}, Ink{"red", {205, 40, 40}}})
        for (int digit = 1; digit <= 4; ++digit)
            WriteFile(test / ink.folder / (std::to_string(digit) + ".png"),
                      AnswerButtonPng(fontFile, digit, ink.colour.r, ink.colour.g, ink.colour.b));
    // The spacer is 56 pixels wide and as tall as a button; the game cell is kCellSize square.
    WriteFile(test / "BlankGray.png", PlainPng(56, kButton, kPage));
    WriteFile(std::filesystem::path(programFolder) / "AppData/Resource/Game/GrayBlank.png",
              PlainPng(kCellSize, kCellSize, kPage));
}

}  // namespace szt::datagen
