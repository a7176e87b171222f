#pragma once
/// The status-bar line texts of the lesson text box: "第1行/共N行" after every change (the
/// main frame posts it) and "第K行/共N行" for a left click, K being the 0-based line under
/// the mouse, or N when the mouse is below the last line.
#include <cstddef>
#include <optional>
#include <string>

namespace szt {

class CKadoHanZiApp;

/// "第%d行/共%d行" as GBK.
std::string LineStatusText(size_t line, size_t lineCount);

/// A left click in the lesson text box: `lineUnderMouse` is null below the last line.
void OnLessonTextBoxClick(CKadoHanZiApp& app, std::optional<size_t> lineUnderMouse, size_t lineCount);

}  // namespace szt
