/*
 * Drives the learning pane's timer-driven card for the selected character. ShowList fills the list
 * and arms ShowSelected. ShowSelected loads both movies, then starts two independent loops:
 * NextStroke repeats every 700 ms, drawing strokes for ReadTimes passes before handing over to
 * NextRow. NextComponent and ColorComponent alternate every 500 ms, lighting one component group
 * per step. Auto play only gates NextRow, so it is the one place that advances rows. The cursors
 * and pass counter are member state shared by these timer callbacks.
 */
#include "study/CWordManagementDlg.h"

#include <cstdio>
#include <memory>

#include "shell/CMainFrame.h"
#include "shell/JobCodes.h"
#include "store/ComponentTable.h"
#include "study/StudyContext.h"
#include "text/Encoding.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt {
namespace T = WordManagementTimers;
namespace C = LearningCommandIds;
namespace {

constexpr int kStrokeColor = 3;  // palette entry of the strokes being drawn
// Passed as the interval to every stroke animation request.
constexpr int kStepInterval = 50;

// The text goes through a 64-byte buffer, so longer output is cut short. `b` defaults to 0 for
// formats with one number.
std::string Formatted(const char* format, int a, int b = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

}  // namespace

// Leading blanks and tabs are skipped, then digits are read until the first non-digit. For
// example, "3个" loses its suffix and gives 3, and "次" gives 0. The `value < 100000` guard stops
// the loop before the int can overflow, leaving at most six digits.
int ReadTimesOf(std::string_view comboText) {
    std::string t(comboText);
    ReplaceAll(t, "\xB8\xF6", "");  // 个
    size_t pos = t.find_first_not_of(" \t");
    int value = 0;
    for (; pos < t.size() && t[pos] >= '0' && t[pos] <= '9' && value < 100000; ++pos) value = value * 10 + (t[pos] - '0');
    return value;
}

CWordManagementDlg::CWordManagementDlg(StudyContext& study, const LearningPaneViews& views)
    : frame_(study.frame),
      study_(study),
      views_(views),
      timers_(*study.frame.Services().timers),
      strokeMovie_(*views.strokeMovie, study.frame.App()),
      componentMovie_(*views.componentMovie, study.frame.App()),
      strokeSteps_(timers_, strokeMovie_, T::StrokeStep) {}

CWordManagementDlg::~CWordManagementDlg() {
    if (views_.visibility) views_.visibility->OnShownChanged({});
}

void CWordManagementDlg::Install() {
    CKadoHanZiApp& app = frame_.App();
    // Install registers this handler too, but RegisterCharacterList replaces it with one that also
    // keeps the pane alive.
    frame_.SetCommandHandler(C::ID_UNKOWNWORD, [this] { ShowList(); });
    frame_.SetCommandHandler(C::ID_WORD_AUTOPLAY, [this] { ToggleAutoPlay(); });
    // Reads the combo at the moment its command fires. ShowSelected reads it again for each card.
    frame_.SetCommandHandler(C::ID_WOED_READTIMES, [this, &app] {
        app.ReadTimes = ReadTimesOf(frame_.Ribbon().ComboText(C::ID_WOED_READTIMES));
    });
    frame_.SetCommandHandler(C::ID_JUDGEUNKOWN, [&app] { app.SaveUnknownWord(app.CurrentWord); });
    frame_.SetCommandHandler(C::ID_JUDGEKOWN, [&app] { app.DeleteUnknownWord(app.CurrentWord); });

    frame_.SetTimerStage(T::NextRow, [this] { NextRow(); });
    frame_.SetTimerStage(T::ShowSelected, [this] { ShowSelected(); });
    frame_.SetTimerStage(T::NextStroke, [this] { NextStroke(); });
    frame_.SetTimerStage(T::StrokeStep, [this] { strokeSteps_.OnStepTimer(); });
    frame_.SetTimerStage(T::NextComponent, [this] { NextComponent(); });
    frame_.SetTimerStage(T::ColorComponent, [this] { ColorComponent(); });
    views_.list->OnClick([this] { OnListClick(); });
    views_.list->OnKeypadStep([this](int rows) { OnKeypad(rows); });
    // Nobody watches the movies of a hidden pane: their timers would only cost time.
    if (views_.visibility) {
        // A pane that starts hidden starts paused, so timers armed later wait until it is shown.
        if (!views_.visibility->IsShown()) timers_.Pause();
        views_.visibility->OnShownChanged([this](bool shown) {
            if (shown) timers_.Resume();
            else timers_.Pause();
        });
    }
}

void CWordManagementDlg::ShowList() {
    CKadoHanZiApp& app = frame_.App();
    ListView& list = *views_.list;
    // With no characters chosen, stale rows from an earlier list are cleared and the pane mode is
    // left unchanged.
    if (app.CurrentCharList.empty()) {
        app.PostNotice(1, Utf8ToGbk("请先选择要学习的汉字！"), 5);
        list.DeleteAllItems();
        return;
    }
    // ShowPaneMode is called only on a switch into mode 3, not when the pane is already up.
    const bool shown = app.PaneMode == 3;
    app.PaneMode = 3;
    if (!shown) frame_.ShowPaneMode(3);
    app.StudyMode = StudyModes::CharacterList;
    list.DeleteAllItems();
    for (const std::string& entry : app.CurrentCharList) list.AddRow(Trim(entry));
    app.SetStatusText(Utf8ToGbk("第0行/共") + std::to_string(list.RowCount()) + Utf8ToGbk("行"));
    // The pane opens on the first character's card rather than on an empty card.
    list.SelectOnly(0);
    list.EnsureVisible(0);
    // The card comes from the selection after 200 ms, the same path a mouse click takes.
    timers_.SetTimer(T::ShowSelected, 200);
}

void CWordManagementDlg::ToggleAutoPlay() {
    if (autoPlay_) {
        autoPlay_ = false;
        // Only the row and stroke timers stop. The component loop keeps lighting the current card.
        StopTimers({T::ShowSelected, T::NextRow, T::NextStroke});
    } else {
        autoPlay_ = true;
        // Auto play resumes at rowCursor_, which ShowSelected set to the row last shown, so it
        // starts on the card already on screen.
        timers_.SetTimer(T::NextRow, 100);
    }
    frame_.Ribbon().SetChecked(C::ID_WORD_AUTOPLAY, autoPlay_);
}

void CWordManagementDlg::OnListClick() { timers_.SetTimer(T::ShowSelected, 200); }

void CWordManagementDlg::OnKeypad(int rows) {
    views_.list->SetFocus();
    views_.list->PressArrowKey(rows);
}

void CWordManagementDlg::NextRow() {
    // Every stage is one-shot and re-armed explicitly; killing first keeps a repeating timer from
    // firing again.
    timers_.KillTimer(T::NextRow);
    // NextStroke arms this stage at the end of each card even without auto play, so this return is
    // what keeps a single clicked card from moving on.
    if (!autoPlay_) return;
    CKadoHanZiApp& app = frame_.App();
    ListView& list = *views_.list;
    if (list.RowCount() == 0) {
        app.PostNotice(1, Utf8ToGbk("没有可以播放的汉字。"), 5);
        return;
    }
    // Wraps after the last row: with 2 rows, rowCursor_ 2 becomes 0 and the list scrolls back to
    // the top.
    if (rowCursor_ >= list.RowCount()) {
        rowCursor_ = 0;
        list.EnsureVisible(0);
    }
    app.CurrentWord = list.RowText(rowCursor_);
    list.SetFocus();
    list.SelectOnly(rowCursor_);
    list.EnsureVisible(rowCursor_);
    timers_.SetTimer(T::ShowSelected, 10);
}

void CWordManagementDlg::ShowSelected() {
    timers_.KillTimer(T::ShowSelected);
    CKadoHanZiApp& app = frame_.App();
    ListView& list = *views_.list;
    auto selected = list.FirstSelected();
    // Nothing is selected, so the previous card stays as it was.
    if (!selected) return;
    app.CurrentWord = Trim(list.RowText(*selected));
    app.RecordStudied(app.CurrentWord);
    app.SetStatusText(Utf8ToGbk(Formatted("第%d个/共%d个", static_cast<int>(*selected) + 1,
                                          static_cast<int>(list.RowCount()))));
    // Syncing the cursor makes auto play continue from a row the user clicked.
    rowCursor_ = *selected;
    // Each new card restarts its passes from 1.
    pass_ = 1;
    // A count typed into the combo counts as well as one picked from it.
    if (frame_.Ribbon().HasCombo(C::ID_WOED_READTIMES))
        app.ReadTimes = ReadTimesOf(frame_.Ribbon().ComboText(C::ID_WOED_READTIMES));
    const std::string character = app.CurrentWord;
    if (cardShown_) cardShown_(character);

    // The previous card's animations are stopped before the new movies load, so no leftover tick
    // colours the new character.
    StopTimers({T::NextStroke, T::NextComponent, T::ColorComponent});
    strokeSteps_.Stop();
    componentGroups_ = StrokeGroups(app.Lists.CharForms, character);
    strokeCount_ = study_.strokeNames.GetStrokeCount(character);
    LoadMovies(character);
    strokeCursor_ = 0;
    componentCursor_ = 0;
    timers_.SetTimer(T::NextStroke, 700);
    // A character with no component groups keeps its component movie grey.
    if (!componentGroups_.empty()) timers_.SetTimer(T::NextComponent, 100);
}

void CWordManagementDlg::LoadMovies(const std::string& character) {
    CKadoHanZiApp& app = frame_.App();
    const std::string& movie = app.Paths().Get(PathId::TempMovie);
    // Written once, then loaded into both hosts, each after the blank movie.
    app.ExtractPngImage(character, movie, kStrokeMovieKind);
    const MovieColor hiddenGrid{204, 204, 204, 0}, shadow{207, 207, 207, 255};
    StrokeMovieControl* movies[] = {&strokeMovie_, &componentMovie_};
    // The blank grid colour is set right after each load, in both hosts.
    for (StrokeMovieControl* m : movies) {
        m->LoadWrittenMovie(movie);
        m->ColorStrokeSegment("1001", hiddenGrid);
    }
    // Each step runs over both hosts before the next step starts. This keeps the two movies in the
    // same state at every stage.
    for (StrokeMovieControl* m : movies) m->ResetStrokeColors(StrokeResetStyle::Clear);
    for (StrokeMovieControl* m : movies) m->ColorStrokeSegment("1003", shadow);
    for (StrokeMovieControl* m : movies) m->ResetStrokeColors(StrokeResetStyle::Grey);
    for (StrokeMovieControl* m : movies) m->ColorStrokeSegment("1003", shadow);
}

void CWordManagementDlg::NextStroke() {
    // The cursor runs from 0 through strokeCount_ inclusive. With 2 stroke names, cursors 0, 1 and
    // 2 are drawn, and the tick that finds 3 ends the pass.
    if (strokeCursor_ > kLastAnimatedStroke || strokeCursor_ > strokeCount_) {
        // With ReadTimes 2, the first pass end starts pass 2. The second stops the stroke timer
        // and moves on via NextRow. A ReadTimes of 0 ends after one pass.
        if (pass_ >= frame_.App().ReadTimes) {
            pass_ = 1;
            timers_.KillTimer(T::NextStroke);
            ++rowCursor_;
            timers_.SetTimer(T::NextRow, 10);
            return;
        }
        // When another pass begins, the movie is greyed and stroke 0 is drawn in this same tick.
        strokeCursor_ = 0;
        strokeSteps_.Finish();
        strokeMovie_.ResetStrokeColors(StrokeResetStyle::Grey);
        ++pass_;
    }
    strokeSteps_.AnimateStroke(strokeCursor_, study_.palette[kStrokeColor], kStepInterval);
    ++strokeCursor_;
}

void CWordManagementDlg::NextComponent() {
    timers_.KillTimer(T::NextComponent);
    // After the last group, the movie is greyed and the cycle starts over. For example, 2 groups
    // light in palette colours 0 and 1, then grey, then 0 again.
    if (componentCursor_ >= componentGroups_.size()) {
        componentCursor_ = 0;
        // This reset leaves the auto-play timer alone: it comes every few seconds, and
        // stopping the next-row timer here would end auto play whenever the two met.
        componentMovie_.ResetStrokeColors(StrokeResetStyle::Grey);
    }
    componentColor_ = study_.palette[componentCursor_ % study_.palette.size()];
    timers_.SetTimer(T::ColorComponent, 500);
}

void CWordManagementDlg::ColorComponent() {
    timers_.KillTimer(T::ColorComponent);
    // NextComponent wraps the cursor first, so this check only guards against groups that changed
    // in between.
    if (componentCursor_ < componentGroups_.size()) {
        // The table numbers strokes from 1; clip addresses count them from 0.
        for (int stroke : ExpandStrokeGroup(componentGroups_[componentCursor_])) {
            // Numbers below 1 have no clip and are skipped.
            if (stroke < 1) continue;
            for (int segment = 0; segment < kSegmentsPerStroke; ++segment) {
                const std::string address = ClipAddress(stroke - 1, segment);
                componentMovie_.ColorStrokeSegment(address, componentColor_);
                componentMovie_.ColorGapSegment(address, componentColor_);
            }
        }
    }
    // Together with NextComponent's 500 ms, each group stays lit about one second before the next
    // one.
    ++componentCursor_;
    timers_.SetTimer(T::NextComponent, 500);
}


CWordManagementDlg& RegisterCharacterList(std::shared_ptr<StudyContext> study) {
    CMainFrame& frame = study->frame;
    // The pane is built on the frame's shared learning-pane views, so its list and movie hosts are
    // the frame's own.
    auto pane = std::make_shared<CWordManagementDlg>(*study, frame.Services().learningPane);
    pane->Install();
    // The frame's handlers hold the pane and what it draws with; they live as long as those.
    frame.SetCommandHandler(C::ID_UNKOWNWORD, [pane, study] { pane->ShowList(); });
    return *pane;
}

void CWordManagementDlg::StopTimers(std::initializer_list<int> ids) {
    for (int id : ids) timers_.KillTimer(id);
}

}  // namespace szt
