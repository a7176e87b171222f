/*
 * Binds the character and phrase extraction commands to the lesson text box. Each handler reads
 * the box, keeps its results in shared fields of the app, and writes them back into the box one
 * per line, replacing the lesson text. Phrase extraction refuses an empty box with a notice;
 * character extraction runs on any text.
 */
#include "shell/ExtractionCommands.h"

#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "text/Encoding.h"
#include "text/Extraction.h"
#include "text/Trim.h"

namespace szt {
namespace {

std::string OnePerLine(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& i : items) text += i + "\n";
    return text;
}

void ExtractCharactersCommand(CMainFrame& frame) {
    CKadoHanZiApp& app = frame.App();
    TextBox& box = *frame.Services().lessonTextBox;
    // The app keeps the extracted list, so later commands can use it after the box's text has been
    // replaced.
    app.ExtractedChars = ExtractCharacters(box.GetText(), app.Lists.CharInfoLines);
    box.SetText(OnePerLine(app.ExtractedChars));
}

void ExtractPhrasesCommand(CMainFrame& frame) {
    CKadoHanZiApp& app = frame.App();
    TextBox& box = *frame.Services().lessonTextBox;
    std::string text = Trim(box.GetText());
    // Text that is only blanks counts as empty once trimmed, and it gets the notice instead of a
    // scan.
    if (text.empty()) {
        app.PostNotice(1, Utf8ToGbk("请先导入文本！"), 5);
        return;
    }
    PhraseScanResult scan = ScanPhrases(text, app.Lists.PhraseWords, app.Lists.Phrases);
    app.FoundPhrases = std::move(scan.FoundPhrases);
    // Both scan lists are kept in the app, but only LessonPhrases are shown in the box.
    app.LessonPhrases = std::move(scan.LessonPhrases);
    box.SetText(OnePerLine(app.LessonPhrases));
    box.SetCaret(0);
}

}  // namespace

void RegisterExtractionCommands(CMainFrame& frame) {
    // The handlers capture the frame by reference, so they must not run after the frame is gone.
    frame.SetCommandHandler(CommandIds::ID_GETHZ_FROMTXT, [&frame] { ExtractCharactersCommand(frame); });
    frame.SetCommandHandler(CommandIds::ID_GETCZ_FROMTXT, [&frame] { ExtractPhrasesCommand(frame); });
}

}  // namespace szt
