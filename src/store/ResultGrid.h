#pragma once
/// The table result of a text query: R data rows of C columns, plus a header row of column
/// names. A NULL value reads as the empty string.
#include <string>
#include <vector>

namespace szt {

struct ResultGrid {
    int rows = 0;
    int columns = 0;
    /// (rows + 1) * columns cells; the first `columns` cells are the column names.
    std::vector<std::string> cells;

    /// Cell of data row `row` (1-based, as the grid is laid out) and column `column`.
    const std::string& Cell(int row, int column) const { return cells[static_cast<size_t>(row * columns + column)]; }
};

}  // namespace szt
