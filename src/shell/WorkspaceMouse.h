#pragma once
/// Mouse interaction of the worksheet workspace (CHanZiTieDlg), on every left-button
/// release: a selection in the lesson text becomes a marked item; a selection in the marked
/// items is highlighted wherever it occurs in the lesson text.
#include <string>

#include "platform/TextBox.h"

namespace szt {

/// RGB(255,153,18) as 0xRRGGBB, bold: the workspace highlight.
inline constexpr unsigned kMarkHighlight = 0xFF9912;

/// Appends the selection and "\n" to the marked items; false (nothing changed) without a
/// selection. The view then scrolls the marked items down.
bool OnLessonTextMouseUp(const std::string& selected, TextBox& marks);

/// Highlights every occurrence of the selection in the lesson text; a selection holding a
/// tab or line break is not a marked item and is ignored. Existing highlights stay.
bool OnMarkedItemsMouseUp(const std::string& selected, TextBox& lesson);

}  // namespace szt
