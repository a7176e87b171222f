#pragma once
/// The cells of the image stores put together from masks: a writing grid as a line mask, a
/// glyph as a coverage mask, the two combined into a small-palette image in the colours of a
/// style. Whatever draws the glyphs (the data generator's painter, the program's own
/// fallback) composes its cells here, so both give the same grid, colours and palette.
///
///   auto grid = GridMask(Grid::Tian, 224, 224);
///   PaletteImage cell = ComposeCell(&glyph, grid, 224, 224, {kPaper, kGridRed, kTraceGray});
#include <cstdint>
#include <vector>

#include "imaging/PngEncoder.h"

namespace szt {

enum class Grid { None, Tian, Mi, FourLine };

/// One byte per pixel: 1 where a grid line is, 0 elsewhere.
std::vector<uint8_t> GridMask(Grid grid, int width, int height);

/// Coverage of a glyph or stroke, one byte per pixel (0 = none), rows `stride` bytes apart.
struct MaskView {
    const uint8_t* pixels = nullptr;
    int stride = 0;
    const uint8_t* Row(int y) const { return pixels + static_cast<long>(y) * stride; }
};

struct CellColours {
    Rgb background{255, 255, 255};
    Rgb grid{0, 0, 0};
    Rgb ink{0, 0, 0};
};

/// The glyph over the grid in 16 colours: background, grid, and 7 coverage steps of ink over
/// each. `mask` may be null (an empty cell).
PaletteImage ComposeCell(const MaskView* mask, const std::vector<uint8_t>& grid, int width, int height,
                         const CellColours& colours);

/// A whole-image colour layer: every pixel whose coverage in `mask` is not zero is replaced by
/// ink of that coverage. Used to stack stroke layers of different colours.
struct InkLayer {
    MaskView mask;
    Rgb ink;
};
/// Layers over background and grid; where layers overlap the one covering most wins (the later
/// on a tie). Coverage is shown in `steps` levels.
PaletteImage ComposeLayers(const std::vector<InkLayer>& layers, const std::vector<uint8_t>& grid, int width,
                           int height, Rgb background, Rgb gridColour, int steps = 7);

}  // namespace szt
