/*
 * Renders text into square coverage masks with FreeType, so a character cell can be drawn from a
 * font file. Open measures the reference character twice: first at 1000 pixels, then at the pixel
 * size GlyphPlacement derives from that measurement. It keeps the baseline origin that centres the
 * reference character and that character's advance as the em. Mask places every text from that
 * origin, so characters sit where the reference character would rather than by their own ink. Mask
 * sets a transform on the shared face, and Advance and Mask both clear it so later loads see none.
 */
#include "imaging/CharacterGlyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

#include "imaging/GlyphPlacement.h"

namespace szt {
namespace {

// Decodes UTF-8; a malformed sequence gives U+FFFD, which no font covers.
std::u32string CodePoints(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of continuation bytes; a stray continuation
        // byte or 0xF8 and above give 4, which is treated as malformed. Example: 国 is E5 9B BD, so
        // lead E5 gives 2 and the code point builds as 0x5, 0x15B, then 0x56FD.
        const size_t trail = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 4;
        // Too few bytes left also yields U+FFFD, and only one byte is consumed so decoding
        // restarts at the next byte.
        if (trail == 4 || i + trail >= s.size()) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        char32_t cp = trail == 0 ? c : c & (0x3F >> trail);
        bool ok = true;
        for (size_t k = 1; k <= trail; ++k) {
            const auto t = static_cast<unsigned char>(s[i + k]);
            ok = ok && (t & 0xC0) == 0x80;
            cp = (cp << 6) | (t & 0x3F);
        }
        out += ok ? cp : U'\uFFFD';
        i += ok ? trail + 1 : 1;
    }
    return out;
}

}  // namespace

struct CharacterGlyphs::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face is released before the library it was created from; either may still be null when
    // Open failed part-way.
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
    /// The ink box of `c` at the current size, or none without a glyph.
    bool InkOf(char32_t c, InkBox& ink) const {
        if (FT_Load_Char(face, c, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            return false;
        FT_BBox box;
        FT_Outline_Get_CBox(&face->glyph->outline, &box);
        // Outline coordinates are 26.6 fixed point with y growing upwards, hence the division by
        // 64 and the negated yMax for a top measured downwards. A glyph without ink height counts
        // as none.
        ink = {box.xMin / 64.0, -box.yMax / 64.0, (box.xMax - box.xMin) / 64.0, (box.yMax - box.yMin) / 64.0};
        return ink.height > 0;
    }
};

CharacterGlyphs::CharacterGlyphs(std::unique_ptr<Face> face, int cellSize) : face_(std::move(face)), cellSize_(cellSize) {}
CharacterGlyphs::~CharacterGlyphs() = default;

std::unique_ptr<CharacterGlyphs> CharacterGlyphs::Open(const std::string& fontFile, int cellSize) {
    auto face = std::make_unique<Face>();
    if (cellSize <= 0 || FT_Init_FreeType(&face->library) != 0 ||
        FT_New_Face(face->library, fontFile.c_str(), 0, &face->face) != 0 || !FT_IS_SCALABLE(face->face))
        return nullptr;
    InkBox ink;
    // The box at 1000 pixels gives a precise base to scale from; measuring again at the chosen
    // size gives the box actually used for centring, free of rounding in the pixel size. Any
    // failure returns null, and the Face destructor frees whatever was opened.
    if (FT_Set_Pixel_Sizes(face->face, 0, 1000) != 0 || !face->InkOf(kReferenceCharacter, ink)) return nullptr;
    if (FT_Set_Pixel_Sizes(face->face, 0, static_cast<FT_UInt>(ReferencePixelSize(ink, cellSize))) != 0 ||
        !face->InkOf(kReferenceCharacter, ink))
        return nullptr;
    std::unique_ptr<CharacterGlyphs> glyphs(new CharacterGlyphs(std::move(face), cellSize));
    const CellOrigin origin = CentreInCell(ink, cellSize);
    glyphs->originX_ = origin.x;
    glyphs->originY_ = origin.y;
    glyphs->em_ = glyphs->Advance(kReferenceCharacter);
    return glyphs;
}

double CharacterGlyphs::Advance(char32_t c) const {
    // Clears the transform Mask set for the previous character, so the advance is unscaled;
    // linearHoriAdvance is 16.16 fixed point in pixels. A character that fails to load counts as
    // zero width.
    FT_Set_Transform(face_->face, nullptr, nullptr);
    if (FT_Load_Char(face_->face, c, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return 0;
    return face_->face->glyph->linearHoriAdvance / 65536.0;
}

bool CharacterGlyphs::Covers(std::string_view utf8) const {
    const std::u32string text = CodePoints(utf8);
    if (text.empty()) return false;
    for (char32_t c : text)
        if (FT_Get_Char_Index(face_->face, c) == 0) return false;
    return true;
}

std::vector<uint8_t> CharacterGlyphs::Mask(std::string_view utf8) const {
    const int size = cellSize_;
    std::vector<uint8_t> mask(static_cast<size_t>(size) * size, 0);
    const std::u32string text = CodePoints(utf8);
    double advance = 0;
    for (char32_t c : text) advance += Advance(c);
    const double squeeze = HorizontalSqueeze(advance, em_);
    // A squeezed run is centred on the cell; otherwise the text is centred on the reference
    // character's advance. Example: with em 200, advance 100 starts at originX_ + 50, while
    // advance 420 exceeds 210, so squeeze is 200/420 and the 200-pixel run starts at 112 - 100 =
    // 12 in a 224 cell.
    double penX = squeeze < 1 ? size / 2.0 - advance * squeeze / 2.0 : originX_ + (em_ - advance) / 2.0;
    const double baseline = std::floor(originY_);
    const double below = originY_ - baseline;  // the fraction of a pixel the baseline lies lower

    FT_Matrix scale{static_cast<FT_Fixed>(std::lround(squeeze * 65536)), 0, 0, 0x10000};
    for (char32_t c : text) {
        const double step = Advance(c) * squeeze;
        // The pen position enters the transform in 26.6 units, so bitmap_left already includes it.
        // The sub-pixel part of the baseline becomes a downward shift, negative because FreeType's
        // y grows upwards.
        FT_Vector at{static_cast<FT_Pos>(std::lround(penX * 64)), static_cast<FT_Pos>(std::lround(-below * 64))};
        FT_Set_Transform(face_->face, &scale, &at);
        if (FT_Load_Char(face_->face, c, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) == 0) {
            const FT_GlyphSlot g = face_->face->glyph;
            const FT_Bitmap& b = g->bitmap;
            if (b.pixel_mode == FT_PIXEL_MODE_GRAY) {
                for (unsigned row = 0; row < b.rows; ++row) {
                    const int y = static_cast<int>(baseline) - g->bitmap_top + static_cast<int>(row);
                    if (y < 0 || y >= size) continue;
                    for (unsigned col = 0; col < b.width; ++col) {
                        const int x = g->bitmap_left + static_cast<int>(col);
                        if (x < 0 || x >= size) continue;
                        uint8_t& p = mask[static_cast<size_t>(y) * size + x];
                        // Overlapping glyphs keep the stronger coverage instead of adding up, so a
                        // pixel never passes 255; anything outside the cell is dropped.
                        p = std::max(p, b.buffer[static_cast<long>(row) * b.pitch + col]);
                    }
                }
            }
        }
        // The pen moves even when a glyph fails to load, so later characters keep their places.
        penX += step;
    }
    FT_Set_Transform(face_->face, nullptr, nullptr);
    return mask;
}

}  // namespace szt
