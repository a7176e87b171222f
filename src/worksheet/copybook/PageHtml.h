#pragma once
/// The fixed lines the copybook and tracing pages are made of, and the number strings that
/// name the prepared images in the temporary image folder.
///
/// Every line is written exactly as the printed sheets have always had it; a literal's
/// "TempNo" is replaced by the number string of the image it refers to:
///
///   Line(kHanZiCell, Decimal(3));        // <td><img src=".\png\HanZi3.png" ... /></td>\n
///   Line(kHanZiImage, FourDigits(3));    // <img src=".\png\HanZi0003.png" ... />\n
#include <string>
#include <string_view>

namespace szt::copybook {

// ---- page frame ----------------------------------------------------------------------
inline constexpr std::string_view kPageHead =
    "<html>\n<head>\n"
    R"(<meta http-equiv="Content-Type" content="text/html; charset=GB2312"/>)"
    "\n</head>\n<body>\n";
inline constexpr std::string_view kTableOpen = R"(<table border="0" cellpadding="0" cellspacing="0">)"
                                               "\n";
inline constexpr std::string_view kTableClose = "</table>\n";
inline constexpr std::string_view kPageClose = "</body>\n</html>\n";
inline constexpr std::string_view kBr = "<br>\n";
inline constexpr std::string_view kRowOpen = "<tr>\n";
inline constexpr std::string_view kRowClose = "</tr>\n";

// ---- images of the flow pages (copybooks) ---------------------------------------------
inline constexpr std::string_view kPinYinImage = R"(<img src=".\png\PinYinTempNo.png" width=56px height=28px />)";
inline constexpr std::string_view kStrokeImage = R"(<img src=".\png\BiHuaTempNo.png" width=28px height=28px />)";
inline constexpr std::string_view kHanZiImage = R"(<img src=".\png\HanZiTempNo.png" width=56px height=56px />)";
inline constexpr std::string_view kGridImage = R"(<img src=".\HanZiGrid.png" width=56px height=56px />)";
/// The gap after every 14 characters of the tracing copybook; the image is a blank that the
/// page writer puts into the temporary image folder.
inline constexpr std::string_view kTracingGapImage = R"(<img src=".\png\9999.png" width=56px height=56px />)";
/// The same gap in the tracing-grid copybook; this literal has always ended with a blank.
inline constexpr std::string_view kGridGapImage = R"(<img src=".\Blank.png" width=56px height=56px /> )";

// ---- cells of the table pages ----------------------------------------------------------
inline constexpr std::string_view kSpacerCell = R"(<td><img src=".\Blank.png" width=56px height=8px /></td>)";
inline constexpr std::string_view kHanZiCell = R"(<td><img src=".\png\HanZiTempNo.png" width=56px height=56px /></td>)";
inline constexpr std::string_view kSmallHanZiCell =
    R"(<td><img src=".\png\HanZiTempNo.png" width=28px height=28px /></td>)";
inline constexpr std::string_view kGridCell = R"(<td><img src=".\HanZiGrid.png" width=56px height=56px /></td>)";

// ---- number strings --------------------------------------------------------------------
/// The item's main image: "3".
std::string Decimal(int index);
/// The item's tracing copy: "0003".
std::string FourDigits(int index);
/// First and second character (or syllable) of the item's example word: "30000", "31111".
std::string WordFirst(int index);
std::string WordSecond(int index);
/// Stroke step j (from 1) of the item's character: "30001".
std::string StrokeStep(int index, int step);

/// `literal` with every "TempNo" replaced by `number`, followed by a line break.
std::string Line(std::string_view literal, std::string_view number);
/// `literal` followed by a line break (literals without a number).
std::string Line(std::string_view literal);

}  // namespace szt::copybook
