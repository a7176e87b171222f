#pragma once
/// The sentence text pane (CSentenceExerciseDlg, PaneMode 7): a text box for the user's own
/// text, split into one sentence per line by 断句, and a lookup of an English word selected
/// in it.
///
///   CSentenceExerciseDlg pane(frame, textBox);
///   pane.ToggleImport();   // 导入汉字: the pane on screen (StudyMode 36)
///   pane.SplitText();      // 断句
#include <functional>
#include <string>

namespace szt {

class CMainFrame;
class TextBox;

namespace SentencePaneTimers {
inline constexpr int LookupSelection = 357430;  // 430: the selection after a mouse release
inline constexpr int PopupCheck = 357450;       // 450: the English word popup's check
}  // namespace SentencePaneTimers

/// The English word a selection stands for: the selection trimmed of blanks and of what is
/// not a letter at either end; empty unless what remains is letters (with inner ' or -).
std::string EnglishWordOf(const std::string& selection);

class CSentenceExerciseDlg {
public:
    static constexpr int kDialogId = 357;
    static constexpr int kStudyMode = 36;
    static constexpr int kPaneMode = 7;

    CSentenceExerciseDlg(CMainFrame& frame, TextBox& text);

    void ToggleImport();
    void SplitText();
    /// 小图 (1), 适中 (2), 大图 (3), then 断句.
    void SetPictureSize(int size);
    int PictureSize() const { return pictureSize_; }
    /// A left-button release in the pane: the selection is looked at 100 ms later.
    void OnMouseRelease();
    void OnLookupTimer();

    /// Shows a word in the English word popup; without one the word is named in a notice.
    std::function<void(const std::string& word)> ShowEnglishWordPopup;
    /// Runs after a size change (the sentence exercise's rows take the size).
    std::function<void(int size)> OnPictureSize;

private:
    CMainFrame& frame_;
    TextBox& text_;
    int pictureSize_ = 2;
};

}  // namespace szt
