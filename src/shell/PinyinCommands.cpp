/*
 * Wires the pinyin commands into the frame and keeps their state on the application. 注音 sets the
 * study mode, posts its notice and arms a 1000 timer whose stage runs AnnotateLesson once. 汉字注音
 * rewrites the reading view with a pinyin line under each line, and the 变调 and 忽略 switches flip
 * ToneChange and IgnorePolyphones and mirror them as ribbon checks. AnnotateLesson writes only the
 * annotated pane, while AnnotateItems fills CharacterList and PinyinList and leaves the pane
 * alone.
 */
#include "shell/PinyinCommands.h"

#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/JobCodes.h"
#include "text/Annotation.h"
#include "text/Encoding.h"
#include "text/GbkSearch.h"
#include "text/PinyinOfText.h"
#include "text/ReadingSuggester.h"

namespace szt {
namespace {

constexpr unsigned kWorkspaceHighlight = 0xFF9912;  // RGB(255,153,18)

void HighlightEvery(TextBox& box, std::string_view needle) {
    const std::string text = box.GetText();
    // Each search resumes past the end of the last match, so matches never overlap; the offsets
    // point into the pane's current text, so the pane must already hold the list.
    for (size_t at = Find(text, needle); at != npos; at = Find(text, needle, at + needle.size()))
        box.Highlight(at, needle.size(), kWorkspaceHighlight);
}

/// How many items of an annotated list ("item(pinyin)" lines) still have readings to settle.
size_t UnsettledItems(std::string_view list) {
    size_t count = 0;
    for (size_t from = 0; from < list.size();) {
        size_t end = list.find('\n', from);
        if (end == std::string_view::npos) end = list.size();
        const std::string_view line = list.substr(from, end - from);
        // The search for '(' starts at 1, so a bracket counts only after the item's first byte,
        // and the last ')' ends the readings. A line lacking either bracket, or with ')' before
        // '(', counts nothing.
        const size_t open = line.find('(', 1);
        const size_t close = line.rfind(')');
        if (open != std::string_view::npos && close != std::string_view::npos && close > open)
            count += IsUnsettledPinyin(line.substr(open + 1, close - open - 1)) ? 1 : 0;
        // Once from reaches or passes the size the loop ends, so a list is read the same with or
        // without a final newline.
        from = end + 1;
    }
    return count;
}

NoticeSink NoticesOf(CKadoHanZiApp& app) {
    // The sink holds app by reference and must not outlive it.
    return [&app](int kind, const std::string& text, int seconds) { app.PostNotice(kind, text, seconds); };
}

/// Fills both lists from pane 1001; false (and the notice) when it is empty.
bool AnnotateIntoLists(CMainFrame& frame, const NoticeSink* progress) {
    CKadoHanZiApp& app = frame.App();
    const PinyinSources sources = PinyinSourcesOf(app);
    std::vector<std::string> numberReadings;
    auto items = SplitItems(frame.Services().worksheetLesson->GetText(), sources, &numberReadings);
    if (!items) {
        app.PostNotice(1, Utf8ToGbk("请先导入文本！"), 5);
        return false;
    }
    // numberReadings, filled by SplitItems, goes on to PinyinOfItems. PinyinList is built before
    // the items move into CharacterList; in the other order *items would be read after the move.
    app.PinyinList = PinyinOfItems(*items, sources, progress, &numberReadings);
    app.CharacterList = std::move(*items);
    return true;
}

void AnnotateCommand(CMainFrame& frame) {
    CKadoHanZiApp& app = frame.App();
    app.StudyMode = StudyModes::Annotate;
    app.JobDone = 0;
    app.PostNotice(3, Utf8ToGbk("正在提取汉字拼音......"), 2);
    frame.SetTimer(TimerIds::RunAnnotation, 1000);
}

// Each line of the reading view followed by its pinyin line.
void InterlinearPinyinCommand(CMainFrame& frame) {
    CKadoHanZiApp& app = frame.App();
    TextBox& view = *frame.Services().readingTextBox;
    view.SetText(InterlinearPinyin(view.GetText(), PinyinSourcesOf(app), app.Suggester(), NoticesOf(app), app.ToneChange));
}

}  // namespace

PinyinSources PinyinSourcesOf(const CKadoHanZiApp& app) {
    return PinyinSources{app.Lists.CharInfoLines, app.Lists.PhraseWords, app.Lists.PhrasePinyins,
                         app.Lists.PunctuationMarks, &app.Lists.Phrases, &app.Lists.Records};
}

bool AnnotateLesson(CMainFrame& frame) {
    CKadoHanZiApp& app = frame.App();
    // Only the pane is written: every export reads its items back from the pane, and an
    // export still converting makes its answer sheet from the item lists afterwards.
    std::optional<std::string> list =
        AnnotateLessonText(frame.Services().worksheetLesson->GetText(), PinyinSourcesOf(app));
    if (!list) {
        app.PostNotice(1, Utf8ToGbk("请先导入文本！"), 5);
        return false;
    }
    TextBox& annotated = *frame.Services().worksheetAnnotated;
    // The check reads the list before it is set into the pane, and it is skipped whenever
    // IgnorePolyphones is on; the result is still true when readings stay unsettled. For "行和", two
    // items stay unsettled and five stars are highlighted.
    const bool unsettled = !app.IgnorePolyphones && HasUnsettledPolyphone(*list);
    annotated.SetText(*list);
    if (unsettled) {
        app.PostNotice(1, Utf8ToGbk("还有" + std::to_string(UnsettledItems(*list)) + "个多音字需要确定读音。"), 5);
        list.reset();
        HighlightEvery(annotated, "*");
    }
    return true;
}

bool AnnotateItems(CMainFrame& frame) {
    const NoticeSink notices = NoticesOf(frame.App());
    return AnnotateIntoLists(frame, &notices);
}

void RegisterPinyinCommands(CMainFrame& frame) {
    frame.SetCommandHandler(CommandIds::ID_GETPINYIN_FROMHANZI, [&frame] { AnnotateCommand(frame); });
    // Killing the timer first makes the stage run only once per 注音.
    frame.SetTimerStage(TimerIds::RunAnnotation, [&frame] {
        frame.KillTimer(TimerIds::RunAnnotation);
        AnnotateLesson(frame);
    });
    frame.SetCommandHandler(CommandIds::ID_CREATE_SCRIPT, [&frame] { InterlinearPinyinCommand(frame); });
    // Sets the check from the loaded value once at registration; the handler below keeps it in
    // step.
    frame.Ribbon().SetChecked(CommandIds::ID_TONE_CHANGE, frame.App().ToneChange);
    frame.SetCommandHandler(CommandIds::ID_TONE_CHANGE, [&frame] {
        CKadoHanZiApp& app = frame.App();
        app.ToneChange = !app.ToneChange;
        frame.Ribbon().SetChecked(CommandIds::ID_TONE_CHANGE, app.ToneChange);
    });
    frame.SetCommandHandler(CommandIds::ID_PASS_DUOYINZI, [&frame] {
        CKadoHanZiApp& app = frame.App();
        app.IgnorePolyphones = !app.IgnorePolyphones;
        frame.Ribbon().SetChecked(CommandIds::ID_PASS_DUOYINZI, app.IgnorePolyphones);
    });
}

}  // namespace szt
