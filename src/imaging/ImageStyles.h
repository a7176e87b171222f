#pragma once
/// What every image kind looks like: the store file, whether it shows a syllable or a
/// character, the grid behind it, the ink colour and the weight.
#include <string>
#include <vector>

#include "imaging/CellComposition.h"

namespace szt {

enum class Subject { Character, Pinyin };

struct ImageStyle {
    int kind;
    std::string file;  ///< below AppData/Common/
    Subject subject;
    Grid grid;
    Rgb ink;
    bool bold;
};

/// The PNG kinds (every kind of the table except the stroke movies of kind 1000).
const std::vector<ImageStyle>& ImageStyles();

/// The style of an image kind; null for a kind without PNG images.
const ImageStyle* StyleOfKind(int kind);

/// Colours shared by the cells and the static grids, so an empty grid lines up with a
/// character cell on the page.
inline constexpr Rgb kPaper{255, 255, 255};
inline constexpr Rgb kGridRed{232, 150, 150};
inline constexpr Rgb kTraceGray{185, 185, 185};
inline constexpr Rgb kStrokeDone{25, 25, 25};
inline constexpr Rgb kStrokeNew{220, 30, 30};

/// Pixel sizes: 4 × the 56-pixel cell of the sheets, so print at 300 dpi stays sharp; stroke
/// steps are shown at 28 pixels.
inline constexpr int kCellSize = 224;
inline constexpr int kPinyinWidth = 224;
inline constexpr int kPinyinHeight = 112;
inline constexpr int kStepSize = 112;

/// The colours a cell of `style` is composed in: paper, the red grid, the style's ink.
inline CellColours ColoursOf(const ImageStyle& style) { return {kPaper, kGridRed, style.ink}; }

}  // namespace szt
