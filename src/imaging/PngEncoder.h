#pragma once
/// Palette PNGs for the image stores.
///
/// Thousands of small images are built per run, so they are written as palette images at the
/// smallest bit depth that holds the palette (a 16-colour cell image packs two pixels per
/// byte), with fixed compression settings and no time or text chunks: the same pixels always
/// give the same bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace szt {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

struct PaletteImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> palette;       ///< at most 256 entries
    std::vector<uint8_t> indices;   ///< width * height palette indices, row by row
};

/// The PNG file of `image`; throws std::runtime_error when the image is inconsistent.
std::string EncodePng(const PaletteImage& image);

}  // namespace szt
