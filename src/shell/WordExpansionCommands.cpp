/*
 * Runs word expansion in three parts. The ribbon command reads the counts and the lesson text,
 * extracts characters and fills the app's lists. A background job chooses words from those lists.
 * A timer stage polls JobDone and, once it is nonzero, writes the chosen words into the lesson box
 * and kills its own timer. The command, the job and the timer share state only through fields of
 * the app: the command writes them before the job starts, and the timer reads them after it ends.
 * A separate command shuffles the lesson lines.
 */
#include "shell/WordExpansionCommands.h"

#include <random>

#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/JobCodes.h"
#include "text/Encoding.h"
#include "text/Extraction.h"
#include "text/LineTools.h"
#include "text/Trim.h"
#include "text/WordExpansion.h"

namespace szt {
namespace {

void ExpandWordsCommand(CMainFrame& frame) {
    CKadoHanZiApp& app = frame.App();
    RibbonModel& ribbon = frame.Ribbon();
    // All three count combos must have been given text; otherwise nothing is read or changed.
    for (int id : {CommandIds::ID_KUOCI_1, CommandIds::ID_KUOCI_2, CommandIds::ID_KUOCI_3})
        if (!ribbon.HasCombo(id)) {
            app.PostNotice(1, Utf8ToGbk("获取词组个数信息失败！"), 5);
            return;
        }
    // Combo texts such as 1个 or a bare 3 become counts; in the test, 3 yields WordCount4 3.
    app.WordCount2 = WordCountOf(ribbon.ComboText(CommandIds::ID_KUOCI_1));
    app.WordCount3 = WordCountOf(ribbon.ComboText(CommandIds::ID_KUOCI_2));
    app.WordCount4 = WordCountOf(ribbon.ComboText(CommandIds::ID_KUOCI_3));

    const std::string text = Trim(frame.Services().lessonTextBox->GetText());
    if (text.empty()) {
        app.PostNotice(1, Utf8ToGbk("没有任何汉字！"), 3);
        return;
    }
    // A running job may be reading or filling the lists below; leave them alone.
    if (app.JobRunning()) {
        app.PostNotice(1, Utf8ToGbk("请等待当前任务完成后再试！"), 3);
        return;
    }
    app.ChosenWords.clear();
    app.ExtractedChars = ExtractCharacters(text, app.Lists.CharInfoLines);

    // Levels start from 0, so a character without a level never becomes the hardest; on a
    // tie the earlier character stays.
    app.HardestChar.clear();
    int hardest = 0;
    for (const auto& c : app.ExtractedChars) {
        const std::string character = Trim(c);
        const int level = app.GetCharacterLevel(character);
        if (level > hardest) {
            hardest = level;
            app.HardestChar = character;
        }
    }
    app.KnownChars.clear();
    // KnownChars is emptied and refilled only when a hardest character was found, so text without
    // any levelled character leaves it empty.
    if (!app.HardestChar.empty()) app.GetCharactersUpToLevel(app.HardestChar);

    app.StudyMode = StudyModes::SelectWords;
    // Reset before the job starts, so the timer cannot show the previous run's words.
    app.JobDone = 0;
    // The 1000 ms timer is armed only when the job actually started.
    if (app.StartWordSelectionJob()) frame.SetTimer(TimerIds::ShowChosenWords, 1000);
}

// The job reads only what the command wrote before starting it.
void SelectWordsJob(CKadoHanZiApp& app) {
    WordPicker picker(app.Lists.WordSource, app.KnownChars);
    const WordCounts counts{app.WordCount2, app.WordCount3, app.WordCount4};
    SelectWords(app.ExtractedChars, counts, picker, app.ChosenWords,
                [&app](int kind, const std::string& text, int seconds) { app.PostNotice(kind, text, seconds); });
}

void ShowChosenWords(CMainFrame& frame) {
    CKadoHanZiApp& app = frame.App();
    // Until the job ends, each tick does nothing and the timer stays armed.
    if (app.JobDone == 0) return;
    frame.KillTimer(TimerIds::ShowChosenWords);
    std::string text;
    for (const auto& w : app.ChosenWords) text += w + "\n";
    frame.Services().lessonTextBox->SetText(text);
}

void ShuffleCommand(CMainFrame& frame) {
    TextBox& box = *frame.Services().lessonTextBox;
    // Seeded from random_device, so the order changes from run to run.
    std::mt19937 rng(std::random_device{}());
    box.SetText(ShuffleLines(box.GetText(), rng));
}

}  // namespace

void RegisterWordExpansionCommands(CMainFrame& frame) {
    // Picking an item in a count combo only marks that combo as the one picked last.
    const std::pair<int, int> combos[] = {
        {CommandIds::ID_KUOCI_1, 2}, {CommandIds::ID_KUOCI_2, 3}, {CommandIds::ID_KUOCI_3, 4}};
    for (auto [id, length] : combos)
        frame.SetCommandHandler(id, [&frame, length = length] {
            // Records the word length (2, 3 or 4) of the combo picked, and checks that combo
            // alone.
            frame.App().LastCountCombo = length;
            for (auto [other, otherLength] : {std::pair{CommandIds::ID_KUOCI_1, 2}, std::pair{CommandIds::ID_KUOCI_2, 3},
                                              std::pair{CommandIds::ID_KUOCI_3, 4}})
                frame.Ribbon().SetChecked(other, otherLength == length);
        });
    frame.App().SetWordSelectionWork([&frame] { SelectWordsJob(frame.App()); });
    frame.SetCommandHandler(CommandIds::ID_CIZU_DONE, [&frame] { ExpandWordsCommand(frame); });
    frame.SetTimerStage(TimerIds::ShowChosenWords, [&frame] { ShowChosenWords(frame); });
    frame.SetCommandHandler(CommandIds::ID_CIZU_LUANXU, [&frame] { ShuffleCommand(frame); });
}

}  // namespace szt
