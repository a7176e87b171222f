/*
 * Picks an English word out of a text selection and drives the sentence text pane: showing or
 * hiding it, cutting its text into sentences, setting the cell size, and looking up a selection
 * 100 ms after a mouse release, through a popup if one is set or else a notice.
 */
#include "study/exercise/CSentenceExerciseDlg.h"

#include <cctype>

#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "text/Encoding.h"
#include "text/GbkSearch.h"
#include "text/LineTools.h"
#include "text/Trim.h"

namespace szt {

// Both ends are trimmed of non-letters; what is left must be 1-64 letters, apostrophes or hyphens,
// and no byte ≥ 0x80 may have been cut off. E.g. "(hello)," gives hello, while "春天 spring" gives
// nothing.
std::string EnglishWordOf(const std::string& selection) {
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    size_t b = 0, e = selection.size();
    while (b < e && !letter(selection[b])) ++b;
    while (e > b && !letter(selection[e - 1])) --e;
    const std::string word = selection.substr(b, e - b);
    if (word.empty() || word.size() > 64) return {};
    for (char c : word)
        if (!letter(c) && c != '\'' && c != '-') return {};
    // Nothing was cut off but blanks and marks: 春天 or "a b" are not words.
    for (size_t i = 0; i < b; ++i)
        if (static_cast<unsigned char>(selection[i]) >= 0x80) return {};
    for (size_t i = e; i < selection.size(); ++i)
        if (static_cast<unsigned char>(selection[i]) >= 0x80) return {};
    return word;
}

CSentenceExerciseDlg::CSentenceExerciseDlg(CMainFrame& frame, TextBox& text) : frame_(frame), text_(text) {}

void CSentenceExerciseDlg::ToggleImport() {
    CKadoHanZiApp& app = frame_.App();
    // A second toggle while the pane is shown returns both modes to 0.
    if (app.StudyMode == kStudyMode) {
        app.StudyMode = 0;
        app.PaneMode = 0;
    } else {
        app.StudyMode = kStudyMode;
        app.PaneMode = kPaneMode;
    }
    frame_.ShowPaneMode(app.PaneMode);
}

void CSentenceExerciseDlg::SplitText() {
    std::string text = text_.GetText();
    // All blanks and line breaks go first, so the old lines do not survive into the text
    // SplitSentences builds.
    for (const char* gone : {"\r", "\n", "\t", "\xA1\xA1", " "}) ReplaceAll(text, gone, "");
    text_.SetText(SplitSentences(text));
}

void CSentenceExerciseDlg::SetPictureSize(int size) {
    pictureSize_ = size;
    frame_.Ribbon().SetChecked(CommandIds::ID_SINGLE_WORD, size == 1);
    frame_.Ribbon().SetChecked(CommandIds::ID_MULTI_WORD, size == 2);
    frame_.Ribbon().SetChecked(CommandIds::ID_SENTENCE_PARTEN, size == 3);
    if (OnPictureSize) OnPictureSize(size);
    SplitText();
}

void CSentenceExerciseDlg::OnMouseRelease() { frame_.SetTimer(SentencePaneTimers::LookupSelection, 100); }

void CSentenceExerciseDlg::OnLookupTimer() {
    // The timer is killed first, so one release gives one lookup.
    frame_.KillTimer(SentencePaneTimers::LookupSelection);
    const std::string word = EnglishWordOf(Trim(text_.SelectedText()));
    if (word.empty()) return;
    if (ShowEnglishWordPopup) ShowEnglishWordPopup(word);
    else frame_.App().PostNotice(3, Utf8ToGbk("英语单词：") + word, 3);
}

}  // namespace szt
