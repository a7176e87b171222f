/*
 * Builds the names and contents of the game pane's files. The picture and page paths come from the
 * path table's GameImage and GamePage templates with their placeholder words replaced, while the
 * picture address and the board page are assembled directly. BoardPageHtml lays the cells out as
 * one table per row, each cell an image wrapped in a "clickhanzi:N" link.
 */
#include "games/GameFiles.h"

#include "store/PathTable.h"
#include "text/GbkSearch.h"

namespace szt {

std::string CellPicturePath(const PathTable& paths, std::string_view style, int cell) {
    std::string path = paths.Get(PathId::GameImage);
    // The style replaces "GameNo" and "HZ" plus the cell number replaces "TempPngNo". For example,
    // a template part "GameNo-TempPngNo" with style "Green" and cell 12 becomes "Green-HZ12".
    ReplaceAll(path, "GameNo", style);
    ReplaceAll(path, "TempPngNo", "HZ" + std::to_string(cell));
    return path;
}

std::string GamePagePath(const PathTable& paths, int page) {
    std::string path = paths.Get(PathId::GamePage);
    // The number is written as given; WriteGamePage passes page + 1, so files count from 1.
    ReplaceAll(path, "TempNo", std::to_string(page));
    return path;
}

std::string CellPictureAddress(std::string_view style, int cell) {
    return ".//png//" + std::string(style) + "-HZ" + std::to_string(cell) + ".png";
}

std::string BoardPageHtml(int cellCount, int cellSize, int columns, int rows, int first, int end,
                          std::string_view style) {
    std::string html =
        "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\"/>\n"
        "<style type =\"text/css\">*{margin:0; padding:0; }</style>\n</head >\n"
        "<body bgcolor=\"#CFCFCF\"  style=\"overflow:scroll; overflow-x:hidden; overflow-y:hidden\"   "
        "oncontextmenu=self.event.returnValue=false > \n";
    const std::string size = std::to_string(cellSize);
    for (int r = 0; r < rows; ++r) {
        html += "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\n<tr>\n";
        // Row r covers cells first + r·columns up to the next row's start, and is cut at both end
        // and cellCount. For example, first 48, 8 columns and end 96 put cells 56–63 in row 1. A
        // row past the last cell still emits an empty table.
        for (int i = first + r * columns; i < first + (r + 1) * columns && i < end && i < cellCount; ++i) {
            const std::string n = std::to_string(i);
            // The cell number serves as the link target, the image id and the picture name, which
            // lets ShowPicture address an image by the cell number alone.
            html += "<td><a href=\"clickhanzi:" + n + "\"><img id=\"" + n + "\"  src=\".\\png\\" + std::string(style) +
                    "-HZ" + n + ".png\" width=" + size + " height=" + size + " /></a></td>\n\n";
        }
        html += "</tr>\n</table>\n";
    }
    html += "</body>\n</html>\n";
    return html;
}

}  // namespace szt
