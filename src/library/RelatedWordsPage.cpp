/*
 * Builds the related-words HTML table. Each row pair is a pinyin row above a character row. The
 * first section fills at most two pairs: its first twelve lines, then all the rest. The second
 * section fills pairs of twelve. PageWriter fills the cell templates by replacing their index and
 * width placeholders, and RelatedWordsPageHtml wraps the rows in the page head and table.
 */
#include "library/RelatedWordsPage.h"

#include <algorithm>
#include <string_view>

#include "text/GbkSearch.h"

namespace szt {
namespace {

constexpr size_t kCellsPerRow = 12;

struct CellTemplates {
    std::string_view pinyin;
    std::string_view character;
};
// TempNo becomes the line's index, so cell n shows the images prepared for line n; Width120
// becomes the computed cell width.
constexpr CellTemplates kFirst{R"(<td><img src=".\png\BasicPinYinTempNo.png" width=Width120  /></td>)",
                               R"(<td><img src=".\png\BasicHanZiTempNo.png" width=Width120  height= Width120/></td>)"};
constexpr CellTemplates kSecond{R"(<td><img src=".\png\PinYinTempNo.png" width=Width120  /></td>)",
                                R"(<td><img src=".\png\HanZiTempNo.png" width=Width120 height= Width120 /></td>)"};
constexpr std::string_view kEmptyCell = "<td></td>";
constexpr std::string_view kSeparatorCell = R"(<td><img src=".\BlankDarkBlue.png" width=Width10 height= Width120/></td>)";

// Cells are 2 × max(1, (pageWidth − 50) / 16) pixels: 850 gives 2 × 50 = 100px, and 10 gives −2,
// raised to 1, so 2px.
class PageWriter {
public:
    // A pane squeezed narrower than the margin still gets cells a pixel wide, not negative.
    explicit PageWriter(int pageWidth) : width_(std::to_string(2 * std::max(1, (pageWidth - 50) / 16)) + "px") {}

    /// A pinyin row and a character row for lines [begin, end), each closed by one more
    /// cell when `closed`.
    void RowPair(const CellTemplates& cells, const std::vector<std::string>& lines, size_t begin, size_t end,
                 bool closed) {
        html_ += "<tr>\n";
        // A "#" line gets an empty pinyin cell over a narrow separator. The index keeps counting,
        // so later cells still carry their line's position.
        for (size_t n = begin; n < end; ++n) Cell(lines[n] == "#" ? kEmptyCell : cells.pinyin, n);
        // The closing cells have no index placeholder, so the 0 has no effect.
        if (closed) Cell(kEmptyCell, 0);
        html_ += "</tr>\n<tr>\n";
        for (size_t n = begin; n < end; ++n) Cell(lines[n] == "#" ? kSeparatorCell : cells.character, n);
        if (closed) Cell(kSeparatorCell, 0);
        html_ += "</tr>\n";
    }

    std::string& Html() { return html_; }

private:
    void Cell(std::string_view cellTemplate, size_t n) {
        std::string cell(cellTemplate);
        ReplaceAll(cell, "TempNo", std::to_string(n));
        ReplaceAll(cell, "Width120", width_);
        ReplaceAll(cell, "Width10", "5px");
        html_ += cell;
        html_ += "\n";
    }

    std::string width_;
    std::string html_;
};

}  // namespace

std::string RelatedWordsPageHtml(const std::vector<std::string>& first, const std::vector<std::string>& second,
                                 int pageWidth) {
    PageWriter page(pageWidth);
    std::string& html = page.Html();
    html += "<html>\n<head>\n";
    html += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\"/>\n";
    html += "<style type=\"text/css\">*{margin: 0;padding: 0;}</style>\n";
    html += "</head>\n<body bgcolor=\"#CFCFCF\">\n";
    html += "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\n";

    const size_t head = std::min(first.size(), kCellsPerRow);
    page.RowPair(kFirst, first, 0, head, true);
    // Every line past the twelfth goes into one more row pair; 30 lines give 12 and then 18.
    if (first.size() > kCellsPerRow) page.RowPair(kFirst, first, kCellsPerRow, first.size(), true);

    size_t begin = 0;
    for (; begin + kCellsPerRow <= second.size(); begin += kCellsPerRow)
        page.RowPair(kSecond, second, begin, begin + kCellsPerRow, false);
    // Full rows of the second section stay open. The remainder, even an empty one, gets the
    // closing pair.
    page.RowPair(kSecond, second, begin, second.size(), true);

    html += "</table>\n</body>\n</html>\n";
    // html refers into the writer, so a plain return would copy it.
    return std::move(html);
}

}  // namespace szt
