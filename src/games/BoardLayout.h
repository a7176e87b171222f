#pragma once
/// The board of the game pane: square cells in rows of a fixed number of columns, as many
/// rows as the board area holds.
///
///   ComputeBoardLayout(810, 600, 8, 2);  // cells 93 px, 6 rows, 48 cells, 24 words a page
#include <optional>

namespace szt {

struct BoardLayout {
    int columns = 8;
    int cellSize = 0;
    int rows = 0;
    int cellsPerPage = 0;
    int itemsPerPage = 0;  ///< words a page holds
};

/// The layout of a board area `width` × `height`; none when the area holds no row of cells
/// (narrower than 60 + `columns` pixels, or lower than one cell) or the word length is
/// below 1.
std::optional<BoardLayout> ComputeBoardLayout(int width, int height, int columns, int wordLength);

}  // namespace szt
