/*
 * Implements the clipboard exchange and the line tools as frame command handlers, all working on
 * GBK text in the platform's text boxes. Import and export move text between the clipboard and the
 * lesson box. The workspace commands fill the lesson pane from the clipboard, merge its lines and
 * add items to the marks pane. NormaliseAndHighlight then rewrites that pane and highlights each
 * item in the lesson pane. Notices go through PostNotice with a kind and a display time in
 * seconds.
 */
#include "shell/TextToolCommands.h"

#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/JobCodes.h"
#include "text/Encoding.h"
#include "text/Extraction.h"
#include "text/GbkSearch.h"
#include "text/LineTools.h"
#include "text/Trim.h"

namespace szt {
namespace {

constexpr unsigned kWorkspaceHighlight = 0xFF9912;  // RGB(255,153,18)

// Notices carry GBK, so the UTF-8 literal is converted before posting.
void Tell(CMainFrame& frame, int kind, const char* utf8, int seconds) {
    frame.App().PostNotice(kind, Utf8ToGbk(utf8), seconds);
}

/// Characters of the clipboard that GBK cannot hold arrive as 〓; the teacher is told how
/// many and which, by code point, since the notice itself cannot show them.
void TellLostCharacters(CMainFrame& frame) {
    // lost.count is the total number lost; the names may be fewer, as in the test where 7 lost
    // characters carry five names and an ellipsis.
    const Replacements lost = frame.Services().clipboard->LostInLastRead();
    if (lost.count == 0) return;
    frame.App().PostNotice(
        2, Utf8ToGbk("剪贴板中有" + std::to_string(lost.count) + "个字符无法使用，已换成〓：") +
               ReplacementNames(lost) + Utf8ToGbk("。"), 8);
}

void ImportCommand(CMainFrame& frame) {
    const std::string text = ReadClipboard(*frame.Services().clipboard);
    // ReadClipboard trims, so a clipboard holding only blanks is refused too, and the lesson box
    // keeps its text.
    if (text.empty()) {
        Tell(frame, 1, "剪贴板没有文本。", 3);
        return;
    }
    frame.Services().lessonTextBox->SetText(text);
    TellLostCharacters(frame);
}

void ExportCommand(CMainFrame& frame) {
    TextBox& box = *frame.Services().lessonTextBox;
    const std::string selected = box.SelectedText();
    // A non-empty selection wins over the whole text, and whichever is chosen is trimmed. A
    // selection of blanks therefore gives nothing to copy instead of falling back to the whole
    // text.
    const std::string text = Trim(selected.empty() ? box.GetText() : selected);
    if (text.empty()) {
        Tell(frame, 1, "没有文本可以复制！", 3);
        return;
    }
    // A clipboard that cannot be written keeps its old content; saying it was copied would
    // be false.
    if (!CopyToClipboard(*frame.Services().clipboard, text)) {
        Tell(frame, 1, "无法写入剪贴板，文本没有复制。", 3);
        return;
    }
    Tell(frame, 3, "已将文本复制到剪贴板。", 3);
}

void SplitLinesCommand(CMainFrame& frame) {
    // An empty combo and a combo that was never set both give an empty symbol and are refused.
    const std::string symbol = frame.Ribbon().ComboText(CommandIds::ID_LYRICS_FONTSIZE);
    if (symbol.empty()) {
        Tell(frame, 3, "请输入断句符号！", 5);
        return;
    }
    TextBox& box = *frame.Services().lessonTextBox;
    box.SetText(SplitAtSymbol(Trim(box.GetText()), symbol));
    // The caret returns to the start after the text is replaced. For example, 春天，夏天，秋天 split at ，
    // becomes three lines, each ending in a newline.
    box.SetCaret(0);
}

void ClipboardToWorksheetCommand(CMainFrame& frame) {
    CKadoHanZiApp& app = frame.App();
    app.StudyMode = StudyModes::ClipboardToWorksheet;
    // Study mode and pane are switched before the clipboard is read, so they change even when the
    // clipboard turns out to be empty.
    if (app.PaneMode != 1) frame.ShowPaneMode(1);
    std::string text = ReadClipboard(*frame.Services().clipboard);
    if (text.empty()) {
        Tell(frame, 1, "剪贴板为空！", 3);
        return;
    }
    // Clipboard text from other programs may end lines with CR LF or CR; the panes break
    // lines at LF only, so every break becomes one LF and tabs go.
    ReplaceAll(text, "\r\n", "\n");
    ReplaceAll(text, "\r", "\n");
    ReplaceAll(text, "\t", "");
    const PlatformServices& s = frame.Services();
    s.worksheetLesson->SetText(text);
    // The other two panes are emptied so no marks or annotations from earlier text stay with the
    // new lesson.
    s.worksheetAnnotated->SetText("");
    s.worksheetMarks->SetText("");
    TellLostCharacters(frame);
}

void MergeCommand(CMainFrame& frame) {
    TextBox& lesson = *frame.Services().worksheetLesson;
    lesson.SetText(MergeLines(lesson.GetText()));
}

void HighlightEvery(TextBox& box, std::string_view needle) {
    const std::string text = box.GetText();
    // Each search resumes after the end of the previous match, so overlapping occurrences are not
    // highlighted. Start and length are byte offsets into the GBK text.
    for (size_t at = Find(text, needle); at != npos; at = Find(text, needle, at + needle.size()))
        box.Highlight(at, needle.size(), kWorkspaceHighlight);
}

/// Steps shared by 标记, 词组短语 and 大纲汉字: the marked items pane normalised and each
/// item highlighted in the lesson text.
void NormaliseAndHighlight(CMainFrame& frame) {
    const PlatformServices& s = frame.Services();
    const std::vector<std::string> items = MarkedItemsOf(s.worksheetMarks->GetText());
    std::string text;
    for (const auto& i : items) text += i + "\n";
    // Rewrites the marks pane with one item per line, each ending in a newline. In the test,
    // 春\n\n春\n\t吹\t\n becomes 春\n吹\n.
    s.worksheetMarks->SetText(text);
    for (const auto& i : items) HighlightEvery(*s.worksheetLesson, i);
}

void PhrasesCommand(CMainFrame& frame) {
    CKadoHanZiApp& app = frame.App();
    const PlatformServices& s = frame.Services();
    app.StudyMode = StudyModes::WordsAndPhrases;
    // Old highlights are cleared first, so only the items of this pass end up highlighted.
    s.worksheetLesson->ClearHighlights();
    const std::string text = Trim(s.worksheetLesson->GetText());
    if (!text.empty()) {
        PhraseScanResult scan = ScanPhrases(text, app.Lists.PhraseWords, app.Lists.Phrases);
        std::string marks = s.worksheetMarks->GetText();
        // Found phrases are appended after the existing marks in text order; the normalising pass
        // then drops repeats of items already there.
        for (const auto& p : scan.InTextOrder) marks += p + "\n";
        s.worksheetMarks->SetText(marks);
    }
    NormaliseAndHighlight(frame);
}

}  // namespace

void MarkOutlineCharacters(CMainFrame& frame) {
    CKadoHanZiApp& app = frame.App();
    const PlatformServices& s = frame.Services();
    // The outline list is the study list the user library sets; it is empty until then.
    if (app.KnownChars.empty()) return;
    app.StudyMode = StudyModes::Marking;
    const std::string lesson = s.worksheetLesson->GetText();
    std::string marks = s.worksheetMarks->GetText();
    // Items are added in outline-list order, not text order, and only those found in the lesson.
    // Empty entries are skipped, so none adds a blank line.
    for (const auto& c : app.KnownChars)
        if (!c.empty() && Contains(lesson, c)) marks += c + "\n";
    s.worksheetMarks->SetText(marks);
    s.worksheetLesson->ClearHighlights();
    NormaliseAndHighlight(frame);
}


bool CopyToClipboard(Clipboard& clipboard, const std::string& gbk) { return clipboard.SetText(gbk); }

std::string ReadClipboard(const Clipboard& clipboard) {
    std::optional<std::string> text = clipboard.GetText();
    // A clipboard with no text, or one that cannot be read, gives the same empty string as blank
    // text.
    return text ? Trim(*text) : std::string();
}

void MarkItems(CMainFrame& frame) {
    CKadoHanZiApp& app = frame.App();
    const PlatformServices& s = frame.Services();
    app.StudyMode = StudyModes::Marking;
    // The notice is only a warning: highlights are still cleared and the marking pass still runs.
    if (Trim(s.worksheetMarks->GetText()).empty()) Tell(frame, 1, "请先添加填空内容。", 5);
    s.worksheetLesson->ClearHighlights();
    NormaliseAndHighlight(frame);
}

void RegisterTextToolCommands(CMainFrame& frame) {
    frame.SetCommandHandler(CommandIds::ID_HZLIIST_PASTEHZ, [&frame] { ImportCommand(frame); });
    frame.SetCommandHandler(CommandIds::ID_HZLIIST_COPYHZ, [&frame] { ExportCommand(frame); });
    frame.SetCommandHandler(CommandIds::ID_REALSCENE_AUDIO, [&frame] { SplitLinesCommand(frame); });
    frame.SetCommandHandler(CommandIds::ID_PINYIN_TRAINING, [&frame] { ClipboardToWorksheetCommand(frame); });
    frame.SetCommandHandler(CommandIds::ID_FILL_HANZI_PART, [&frame] { MergeCommand(frame); });
    frame.SetCommandHandler(CommandIds::ID_HZLIIST_UNKOWN, [&frame] { MarkItems(frame); });
    frame.SetCommandHandler(CommandIds::ID_TEXT_CIYU, [&frame] { PhrasesCommand(frame); });
    frame.SetCommandHandler(CommandIds::ID_HANZI_OUTLINE, [&frame] { MarkOutlineCharacters(frame); });
}

}  // namespace szt
