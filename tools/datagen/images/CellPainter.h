#pragma once
/// Draws the cells of the image stores: a glyph as a coverage mask, a writing grid as a
/// line mask, and the two combined into a small-palette image in the colours of a style.
///
/// Characters are placed by the ink box of a square reference character (国), not by their
/// own ink, so 一 stays on the middle line and punctuation keeps its place in the cell.
/// Pinyin sits on the third line of the four-line grid with its x-height filling the middle
/// band, as in a textbook.
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

#include "PngEncoder.h"

namespace szt::datagen {

enum class Grid { None, Tian, Mi, FourLine };

/// One byte per pixel: 1 where a grid line is, 0 elsewhere.
std::vector<uint8_t> GridMask(Grid grid, int width, int height);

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

struct CellColours {
    Rgb background{255, 255, 255};
    Rgb grid{0, 0, 0};
    Rgb ink{0, 0, 0};
};

/// The glyph over the grid in 16 colours: background, grid, and 7 coverage steps of ink over
/// each. `mask` may be null (an empty cell).
PaletteImage ComposeCell(const QImage* mask, const std::vector<uint8_t>& grid, int width, int height,
                         const CellColours& colours);

/// A whole-image colour layer: every pixel of `image` whose coverage in `mask` is not zero is
/// replaced by ink of that coverage. Used to stack stroke layers of different colours.
struct Layer {
    const QImage* mask;
    Rgb ink;
};
/// Layers over background and grid; where layers overlap the one covering most wins (the later
/// on a tie). Coverage is shown in `steps` levels.
PaletteImage ComposeLayers(const std::vector<Layer>& layers, const std::vector<uint8_t>& grid, int width, int height,
                           Rgb background, Rgb gridColour, int steps = 7);

}  // namespace szt::datagen
