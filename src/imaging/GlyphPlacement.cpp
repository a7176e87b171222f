/*
 * Pure arithmetic that sizes and places glyphs by the reference character's ink box, in pixels.
 */
#include "imaging/GlyphPlacement.h"

#include <algorithm>
#include <cmath>

namespace szt {

int ReferencePixelSize(const InkBox& referenceAt1000, int cellSize) {
    const double extent = std::max(referenceAt1000.width, referenceAt1000.height);
    if (extent <= 0) return std::max(1, cellSize * 3 / 4);
    // Example: cell 224 and extent 900 at 1000 pixels give 0.78 × 224 / 900 ≈ 0.194, so 194
    // pixels.
    const double scale = 0.78 * cellSize / extent;
    return std::max(1, static_cast<int>(std::lround(1000 * scale)));
}

CellOrigin CentreInCell(const InkBox& reference, int cellSize) {
    return {(cellSize - reference.width) / 2.0 - reference.left, (cellSize - reference.height) / 2.0 - reference.top};
}

double HorizontalSqueeze(double advance, double em) { return advance > em * 1.05 ? em / advance : 1.0; }

}  // namespace szt
