#pragma once
/// Where a character goes in its cell. Characters are placed by the ink box of a square
/// reference character (国), not by their own ink, so 一 stays on the middle line and
/// punctuation keeps its place in the cell. The data generator's painter and the program's
/// fallback cells both place glyphs by these rules, so a fallback cell matches the stored ones.
///
///   const int size = ReferencePixelSize(inkOf国At1000Px, 224);
///   const CellOrigin at = CentreInCell(inkOf国AtSize, 224);   // pen position of the baseline
namespace szt {

/// The reference character whose ink box sizes and places every character.
inline constexpr char32_t kReferenceCharacter = U'\u56FD';  // 国

/// An ink box relative to the pen's baseline origin, y growing downwards, in pixels.
struct InkBox {
    double left = 0, top = 0, width = 0, height = 0;
};

struct CellOrigin {
    double x = 0, y = 0;
};

/// The pixel size at which the reference character's ink spans 78% of a cell of `cellSize`,
/// from its ink box at 1000 pixels.
int ReferencePixelSize(const InkBox& referenceAt1000, int cellSize);

/// The baseline origin that centres the reference character's ink box in the cell.
CellOrigin CentreInCell(const InkBox& reference, int cellSize);

/// Text wider than one em (marks of two characters such as …… and ——, or an item of several
/// characters) is squeezed into one cell around its middle: the horizontal scale, 1 for text
/// that fits.
double HorizontalSqueeze(double advance, double em);

}  // namespace szt
