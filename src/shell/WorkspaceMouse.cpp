/*
 * Turns left-button releases into edits: a lesson selection is appended to the marked items, and a
 * marked-item selection is highlighted wherever it occurs in the lesson.
 */
#include "shell/WorkspaceMouse.h"

#include "text/GbkSearch.h"

namespace szt {

bool OnLessonTextMouseUp(const std::string& selected, TextBox& marks) {
    if (selected.empty()) return false;
    marks.SetText(marks.GetText() + selected + "\n");
    return true;
}

bool OnMarkedItemsMouseUp(const std::string& selected, TextBox& lesson) {
    if (selected.empty() || selected.find_first_of("\t\n\r") != std::string::npos) return false;
    const std::string text = lesson.GetText();
    // Each search resumes after the previous match's end, so overlapping matches are skipped: "aa"
    // in "aaa" is highlighted once.
    for (size_t at = Find(text, selected); at != std::string::npos; at = Find(text, selected, at + selected.size()))
        lesson.Highlight(at, selected.size(), kMarkHighlight);
    return true;
}

}  // namespace szt
