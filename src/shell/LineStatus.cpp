/*
 * Formats the lesson box's line status as GBK and posts it to the app's status bar.
 */
#include "shell/LineStatus.h"

#include "app/CKadoHanZiApp.h"
#include "text/Encoding.h"

namespace szt {

std::string LineStatusText(size_t line, size_t lineCount) {
    return Utf8ToGbk("第" + std::to_string(line) + "行/共" + std::to_string(lineCount) + "行");
}

void OnLessonTextBoxClick(CKadoHanZiApp& app, std::optional<size_t> lineUnderMouse, size_t lineCount) {
    // A click below the last line reports the line count itself: with 3 lines the text is
    // "第3行/共3行".
    app.SetStatusText(LineStatusText(lineUnderMouse.value_or(lineCount), lineCount));
}

}  // namespace szt
