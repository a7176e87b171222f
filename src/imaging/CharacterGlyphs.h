#pragma once
/// Characters drawn from a font file with FreeType, placed in square cells by the rules of
/// GlyphPlacement: the program's own way to draw a character cell that no image store holds.
///
///   auto glyphs = CharacterGlyphs::Open(paths.Get(PathId::PinyinFont), kCellSize);
///   if (glyphs && glyphs->Covers("绦")) auto mask = glyphs->Mask("绦");  // kCellSize² bytes
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace szt {

class CharacterGlyphs {
public:
    /// The font of `fontFile` for cells of `cellSize` pixels; none when the file cannot be
    /// read as a font or has no glyph for the reference character.
    static std::unique_ptr<CharacterGlyphs> Open(const std::string& fontFile, int cellSize);
    ~CharacterGlyphs();
    CharacterGlyphs(const CharacterGlyphs&) = delete;
    CharacterGlyphs& operator=(const CharacterGlyphs&) = delete;

    int CellSize() const { return cellSize_; }
    /// True when `utf8` is not empty and the font has a glyph for each of its characters.
    bool Covers(std::string_view utf8) const;
    /// Coverage (0 = none) of `utf8` drawn in a cell, CellSize() × CellSize() bytes row by row;
    /// text wider than one character is squeezed into the cell.
    std::vector<uint8_t> Mask(std::string_view utf8) const;

private:
    struct Face;
    CharacterGlyphs(std::unique_ptr<Face> face, int cellSize);
    double Advance(char32_t c) const;

    std::unique_ptr<Face> face_;
    int cellSize_;
    double originX_ = 0, originY_ = 0;  // baseline origin that centres the reference character
    double em_ = 0;                     // advance of the reference character
};

}  // namespace szt
