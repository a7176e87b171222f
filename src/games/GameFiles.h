#pragma once
/// The files of the game pane: the cell pictures by style and cell number, and the board
/// pages ("clickhanzi:" links around the cells' pictures).
///
///   CellPicturePath(paths, "Green", 12);   // ".../AppData/Resource/Game/png/Green-HZ12.png"
///   BoardPageHtml(cells, 70, 8, 6, 0, 48, "Black");
#include <string>
#include <string_view>

namespace szt {

class PathTable;

/// The picture of `cell` in `style` ("Black", "HZUI", "Green", "Blue", "Bold", "Temp").
std::string CellPicturePath(const PathTable& paths, std::string_view style, int cell);
/// Board page `page` (from 1).
std::string GamePagePath(const PathTable& paths, int page);
/// The address a shown page gives the picture of `cell` in `style` (".//png//Blue-HZ3.png").
std::string CellPictureAddress(std::string_view style, int cell);

/// A board page (GBK): `rows` tables of `columns` cells, cell numbers from `first` up to but
/// excluding `end` and `cellCount`; each cell shows its picture of `style`.
std::string BoardPageHtml(int cellCount, int cellSize, int columns, int rows, int first, int end,
                          std::string_view style);

}  // namespace szt
