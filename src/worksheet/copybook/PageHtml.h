#pragma once
/// The fixed lines of the copybook pages that the worksheet pages do not share
/// (PageLiterals.h has the page frame and the common cells). Every line is written exactly
/// as the printed copybooks have always had it; a literal's "TempNo" is replaced by the
/// number string of the image it refers to (ImageNames.h):
///
///   Line(kHanZiImage, TracingNo(3));    // <img src=".\png\HanZi0003.png" ... />\n
#include <string>
#include <string_view>

#include "worksheet/ImageNames.h"
#include "worksheet/PageLiterals.h"

namespace szt::copybook {

inline constexpr std::string_view kPageTail = "</body>\n</html>\n";
inline constexpr std::string_view kBr = "<br>\n";

// Images of the flow pages (the four copybooks).
inline constexpr std::string_view kPinYinImage = R"(<img src=".\png\PinYinTempNo.png" width=56px height=28px />)";
inline constexpr std::string_view kStrokeImage = R"(<img src=".\png\BiHuaTempNo.png" width=28px height=28px />)";
inline constexpr std::string_view kHanZiImage = R"(<img src=".\png\HanZiTempNo.png" width=56px height=56px />)";
inline constexpr std::string_view kGridImage = R"(<img src=".\HanZiGrid.png" width=56px height=56px />)";

/// The empty grid cell of the paired-grid table.
inline constexpr std::string_view kGridCell = R"(<td><img src=".\HanZiGrid.png" width=56px height=56px /></td>)";

/// `literal` with every "TempNo" replaced by `number`, followed by a line break.
inline std::string Line(std::string_view literal, std::string_view number) {
    return ReplaceTempNo(literal, number) + '\n';
}
/// `literal` followed by a line break (literals without a number).
inline std::string Line(std::string_view literal) { return std::string(literal) + '\n'; }

}  // namespace szt::copybook
