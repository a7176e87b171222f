#pragma once
/// The worksheet pages this program writes, read back: a table of image cells, or lines of
/// images ended by <br>. Nothing else is accepted; whatever a page holds beyond that (text,
/// styles, scripts, a doctype, other elements or attributes) makes the reader refuse it, so
/// that such a page goes to the browser.
///
///   <table border="0" cellpadding="0" cellspacing="0">
///   <tr>
///   <td><img src=".\png\HanZi0.png" width=56px height=56px /></td>
///   </tr>
///   </table>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace szt::native {

struct SheetImage {
    std::string source;  ///< the src attribute as written ("./png/HanZi0.png" with either slash)
    int width = 0;       ///< CSS pixels, as the attributes say
    int height = 0;
    std::string heightAttribute;  ///< as written ("8px"): the print rules match it literally
};

/// Rows of cells, one image each.
struct SheetTable {
    std::vector<std::vector<SheetImage>> rows;
};

/// Lines of images, each ended by a <br> (the last one may lack it).
struct SheetFlow {
    std::vector<std::vector<SheetImage>> lines;
    std::vector<bool> endsWithBreak;  ///< per line
};

struct SheetMarkup {
    std::variant<SheetTable, SheetFlow> body;
    std::string title;  ///< the <title> text as written (bytes of the page's charset), or ""
};

struct SheetReading {
    std::optional<SheetMarkup> markup;
    std::string refusal;  ///< why the page is not one of ours, when markup is empty
};

SheetReading ReadSheetMarkup(std::string_view page);

}  // namespace szt::native
