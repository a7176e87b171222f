/*
 * Builds writing-grid masks and turns coverage masks into indexed palette images. GridMask draws
 * solid or dashed bands and, for the Mi grid, both diagonals into a 0/1 mask. ComposeLayers picks,
 * per pixel, the layer covering most, rounds its coverage to a few levels and blends ink over
 * paper or grid colour. Colours are worked out once per (grid, layer, level) combination and
 * pooled into a palette without repeats; ComposeCell is the one-layer case.
 */
#include "imaging/CellComposition.h"

#include <algorithm>
#include <stdexcept>

namespace szt {
namespace {

// Pixels outside the mask are ignored, so bands and diagonals may run past the edges.
void SetLine(std::vector<uint8_t>& mask, int width, int height, int x, int y) {
    if (x >= 0 && y >= 0 && x < width && y < height) mask[static_cast<size_t>(y) * width + x] = 1;
}

// A horizontal or vertical band of `thickness` pixels starting at `at`; dashed when dash > 0.
void Band(std::vector<uint8_t>& mask, int width, int height, bool horizontal, int at, int thickness, int dash) {
    const int length = horizontal ? width : height;
    for (int i = 0; i < length; ++i) {
        // With dash 4, pixels 0 to 3 are drawn, 4 to 7 skipped, and so on.
        if (dash > 0 && (i / dash) % 2 == 1) continue;
        for (int t = 0; t < thickness; ++t)
            horizontal ? SetLine(mask, width, height, i, at + t) : SetLine(mask, width, height, at + t, i);
    }
}

// Draws both diagonals of a size-by-size square, each thickness pixels wide, centred on the
// diagonal: thickness 3 covers offsets -1 to 1, thickness 2 covers -1 and 0. dash must be above
// zero.
void Diagonals(std::vector<uint8_t>& mask, int size, int thickness, int dash) {
    for (int i = 0; i < size; ++i) {
        if ((i / dash) % 2 == 1) continue;
        for (int t = -thickness / 2; t < thickness - thickness / 2; ++t) {
            SetLine(mask, size, size, i + t, i);
            SetLine(mask, size, size, size - 1 - i + t, i);
        }
    }
}

}  // namespace

std::vector<uint8_t> GridMask(Grid grid, int width, int height) {
    std::vector<uint8_t> mask(static_cast<size_t>(width) * height, 0);
    if (grid == Grid::None) return mask;
    // For a 224-pixel cell: border 4, thin 2, dash 8; at 50 pixels the minimums give 2, 1 and 3.
    const int border = std::max(2, width / 56);
    const int thin = std::max(1, width / 112);
    const int dash = std::max(3, width / 28);
    if (grid == Grid::FourLine) {
        // Four lines splitting the height into a tone-mark band, the x-height band and a
        // descender band; the outer two frame the cell.
        for (int line = 0; line < 4; ++line) {
            // At height 224 the lines sit at 28, 84, 140 and 194; the last is raised by thin so
            // its band ends inside the frame. The outer two are border/2 + thin thick, 4 pixels
            // here, the inner two thin.
            const int y = height / 8 + line * (height * 3 / 4) / 3 - (line == 3 ? thin : 0);
            Band(mask, width, height, true, y, line == 0 || line == 3 ? border / 2 + thin : thin, 0);
        }
        Band(mask, width, height, false, 0, thin, 0);
        Band(mask, width, height, false, width - thin, thin, 0);
        return mask;
    }
    // Tian and Mi: a solid frame of border thickness and a dashed centre cross; at 224 the cross
    // bands cover 111 and 112.
    Band(mask, width, height, true, 0, border, 0);
    Band(mask, width, height, true, height - border, border, 0);
    Band(mask, width, height, false, 0, border, 0);
    Band(mask, width, height, false, width - border, border, 0);
    Band(mask, width, height, true, height / 2 - thin / 2, thin, dash);
    Band(mask, width, height, false, width / 2 - thin / 2, thin, dash);
    if (grid == Grid::Mi) Diagonals(mask, width, thin, dash);
    return mask;
}

// A null mask gives no layers, so the image holds only background and grid, at the default 7
// steps.
PaletteImage ComposeCell(const MaskView* mask, const std::vector<uint8_t>& grid, int width, int height,
                         const CellColours& colours) {
    std::vector<InkLayer> layers;
    if (mask) layers.push_back({*mask, colours.ink});
    return ComposeLayers(layers, grid, width, height, colours.background, colours.grid);
}

PaletteImage ComposeLayers(const std::vector<InkLayer>& layers, const std::vector<uint8_t>& grid, int width,
                           int height, Rgb background, Rgb gridColour, int steps) {
    // More than 8 layers or steps outside 1 to 15 are refused with an exception.
    if (layers.size() > 8 || steps < 1 || steps > 15) throw std::runtime_error("unsupported layer composition");
    PaletteImage image;
    image.width = width;
    image.height = height;
    image.indices.resize(static_cast<size_t>(width) * height);
    // Each pixel shows the layer that covers it most (the later one on a tie) at one of
    // `steps` coverage levels over paper or grid. The colour therefore depends only on
    // (grid, layer, level): worked out once per combination, numbered in order of first use.
    // One layer at 7 levels, or two at 3, stay within 16 colours (4-bit PNG).
    std::vector<int> indexOfCombination(2 * (layers.size() * steps + 1), -1);
    std::vector<const uint8_t*> rows(layers.size());
    for (int y = 0; y < height; ++y) {
        for (size_t l = 0; l < layers.size(); ++l) rows[l] = layers[l].mask.Row(y);
        for (int x = 0; x < width; ++x) {
            const size_t at = static_cast<size_t>(y) * width + x;
            int top = -1, coverage = 0;
            for (size_t l = 0; l < layers.size(); ++l)
                if (rows[l][x] > 0 && rows[l][x] >= coverage) {
                    top = static_cast<int>(l);
                    coverage = rows[l][x];
                }
            // Coverage is rounded to a level: 255 at 7 steps gives 7, 20 gives 1, 18 gives 0 and
            // is then drawn as bare paper or grid.
            const int level = top < 0 ? 0 : (coverage * steps + 127) / 255;
            // Layer 1 at level 3 of 7 on a grid pixel is slot 1 + 2 × 10 = 21.
            const size_t combination = grid[at] + 2 * (level == 0 ? 0 : top * steps + level);
            int& index = indexOfCombination[combination];
            if (index < 0) {
                Rgb c = grid[at] ? gridColour : background;
                if (level > 0) {
                    const Rgb ink = layers[top].ink;
                    auto blend = [&](uint8_t from, uint8_t to) {
                        // A rounded linear mix: paper 255 toward ink 0 at level 3 of 7 gives (255
                        // × 4 + 3) / 7 = 146.
                        return static_cast<uint8_t>((from * (steps - level) + to * level + steps / 2) / steps);
                    };
                    c = Rgb{blend(c.r, ink.r), blend(c.g, ink.g), blend(c.b, ink.b)};
                }
                // Different combinations that give the same colour share one palette index.
                auto same = std::find(image.palette.begin(), image.palette.end(), c);
                if (same == image.palette.end()) {
                    image.palette.push_back(c);
                    same = image.palette.end() - 1;
                }
                index = static_cast<int>(same - image.palette.begin());
            }
            image.indices[at] = static_cast<uint8_t>(index);
        }
    }
    // The palette is only empty when there are no pixels, and still gets one entry.
    if (image.palette.empty()) image.palette.push_back(background);
    return image;
}

}  // namespace szt
