#pragma once
/// The fixed lines the worksheet pages are made of. They are written exactly as the printed
/// sheets have always had them; "TempNo" is replaced by the item's number string
/// (ImageNames.h). Images are referenced relative to the page's folder.
#include <string_view>

namespace szt {

inline constexpr std::string_view kPageHead =
    "<html>\n<head>\n"
    R"(<meta http-equiv="Content-Type" content="text/html; charset=GB2312"/>)"
    "\n</head>\n<body>\n";
inline constexpr std::string_view kTablePageHead =
    "<html>\n<head>\n"
    R"(<meta http-equiv="Content-Type" content="text/html; charset=GB2312"/>)"
    "\n</head>\n<body>\n"
    R"(<table border="0" cellpadding="0" cellspacing="0">)"
    "\n";
inline constexpr std::string_view kTablePageTail = "</table>\n</body>\n</html>\n";
inline constexpr std::string_view kRowOpen = "<tr>\n";
inline constexpr std::string_view kRowClose = "</tr>\n";

// Cells; a line break follows each.
inline constexpr std::string_view kSpacerCell = R"(<td><img src=".\Blank.png" width=56px height=8px /></td>)";
inline constexpr std::string_view kPinYinCell = R"(<td><img src=".\png\PinYinTempNo.png" width=56px height=28px /></td>)";
inline constexpr std::string_view kHanZiCell = R"(<td><img src=".\png\HanZiTempNo.png" width=56px height=56px /></td>)";
inline constexpr std::string_view kSmallHanZiCell =
    R"(<td><img src=".\png\HanZiTempNo.png" width=28px height=28px /></td>)";
/// The filler grid has always ended with a blank before its line break.
inline constexpr std::string_view kFillerGridCell =
    R"(<td><img src=".\HanZiGrid.png" width=56px height=56px /></td> )"
    "\n";

}  // namespace szt
