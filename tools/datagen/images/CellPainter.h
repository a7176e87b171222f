#pragma once
/// Paints the glyphs of the image stores with Qt, as coverage masks for the cell
/// composition. Characters are placed by the rules of GlyphPlacement. Pinyin sits on the
/// third line of the four-line grid with its x-height filling the middle band, as in a
/// textbook.
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

#include "imaging/CellComposition.h"

namespace szt::datagen {

class CharacterRasterizer {
public:
    /// `family` at the weight given, for square cells of `cellSize` pixels.
    CharacterRasterizer(const QString& family, QFont::Weight weight, int cellSize);
    /// Coverage (Grayscale8, 0 = none) of `text` drawn centred in a cell.
    QImage Mask(const QString& text) const;
    /// True when the font has a glyph for every character of `text`.
    bool Covers(const QString& text) const;

private:
    QFont font_;
    int cellSize_;
    double dx_ = 0, dy_ = 0;  // baseline origin that centres the reference character
};

class PinyinRasterizer {
public:
    /// Cells of width × height (2:1); the font is shrunk only if one of `all` would not fit.
    PinyinRasterizer(const QString& family, QFont::Weight weight, int width, int height, const QStringList& all);
    QImage Mask(const QString& syllable) const;

private:
    QFont font_;
    int width_, height_;
    double baseline_;
};

/// A Grayscale8 mask as the composition reads it.
inline MaskView ViewOf(const QImage& mask) { return {mask.constBits(), static_cast<int>(mask.bytesPerLine())}; }

/// ComposeCell over a painted mask (may be null: an empty cell).
PaletteImage ComposeCell(const QImage* mask, const std::vector<uint8_t>& grid, int width, int height,
                         const CellColours& colours);

/// A painted colour layer: every pixel of the image whose coverage in `mask` is not zero is
/// replaced by ink of that coverage. Used to stack stroke layers of different colours.
struct Layer {
    const QImage* mask;
    Rgb ink;
};
PaletteImage ComposeLayers(const std::vector<Layer>& layers, const std::vector<uint8_t>& grid, int width, int height,
                           Rgb background, Rgb gridColour, int steps = 7);

}  // namespace szt::datagen
