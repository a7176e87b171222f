/*
 * Draws a character cell when the style is a character style and the font covers the text: the
 * glyph mask at the glyphs' own cell size, laid over the style's grid in its colours and encoded
 * as PNG.
 */
#include "imaging/CharacterCells.h"

namespace szt {

std::optional<std::string> DrawCharacterCell(const CharacterGlyphs& glyphs, const ImageStyle& style,
                                             std::string_view utf8) {
    if (style.subject != Subject::Character || !glyphs.Covers(utf8)) return std::nullopt;
    const int size = glyphs.CellSize();
    const std::vector<uint8_t> mask = glyphs.Mask(utf8);
    const MaskView view{mask.data(), size};
    return EncodePng(ComposeCell(&view, GridMask(style.grid, size, size), size, size, ColoursOf(style)));
}

}  // namespace szt
