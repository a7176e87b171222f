/*
 * Derives board geometry: cell size is the width less 60 pixels divided by the columns, rows are
 * how many cells fit the height, and a page holds only whole words.
 */
#include "games/BoardLayout.h"

namespace szt {

std::optional<BoardLayout> ComputeBoardLayout(int width, int height, int columns, int wordLength) {
    if (columns < 1 || wordLength < 1) return std::nullopt;
    BoardLayout layout;
    layout.columns = columns;
    layout.cellSize = (width - 60) / columns;
    if (layout.cellSize < 1) return std::nullopt;
    layout.rows = height / layout.cellSize;
    if (layout.rows < 1) return std::nullopt;
    layout.cellsPerPage = layout.rows * columns;
    // Leftover cells stay unused: 50 cells with three-character words give 16 words.
    layout.itemsPerPage = layout.cellsPerPage / wordLength;
    if (layout.itemsPerPage < 1) return std::nullopt;
    return layout;
}

}  // namespace szt
