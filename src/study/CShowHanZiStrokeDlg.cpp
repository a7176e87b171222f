/*
 * Runs the stroke demonstration. Start checks the text, shows the window, loads the character's
 * movie and greys it, then arms the stroke timer. Each stroke tick hands one stroke to the step
 * animation, until the count or the last animated stroke is passed; that tick hides the window.
 */
#include "study/CShowHanZiStrokeDlg.h"

#include "shell/CMainFrame.h"
#include "text/Encoding.h"
#include "text/Trim.h"

namespace szt {

// movie_ is declared before steps_, so it is built first and can be handed to the step animation.
CShowHanZiStrokeDlg::CShowHanZiStrokeDlg(CMainFrame& frame, StrokeNames& names)
    : frame_(frame),
      names_(names),
      movie_(*frame.Services().strokeDemoMovie, frame.App()),
      steps_(*frame.Services().timers, movie_, kStepTimer) {}

void CShowHanZiStrokeDlg::Start(std::string_view text) {
    CKadoHanZiApp& app = frame_.App();
    const std::string character = Trim(text);
    // The trimmed text must be exactly two bytes, one double-byte character: " 三 " passes, while
    // "a" and "三口" do not.
    if (character.size() != 2) {
        app.PostNotice(1, Utf8ToGbk("没有指定需要演示笔画的汉字。"), 5);
        return;
    }
    frame_.Services().strokeDemoWindow->Show();
    app.SuppressNextNotice();
    movie_.LoadBlankMovie();
    count_ = names_.GetStrokeCount(character);
    movie_.ExtractAndLoadMovie(character, app.Paths().Get(PathId::TempShowMovie));
    // The reset stops the window's own timers first, so a running demonstration starts over.
    // They are this window's only: timers of other windows keep running.
    frame_.KillTimer(kStrokeTimer);
    steps_.Stop();
    movie_.ResetStrokeColors(StrokeResetStyle::Grey);
    movie_.ColorStrokeSegment("1003", {207, 207, 207, 255});
    stroke_ = 0;
    frame_.SetTimer(kStrokeTimer, kStrokeInterval);
    FocusActivePane();
}

void CShowHanZiStrokeDlg::OnStrokeTimer() {
    // The check comes before drawing, so strokes 0 through the count are drawn: a count of 3 draws
    // four strokes, and the fifth tick hides the window.
    if (stroke_ > kLastAnimatedStroke || stroke_ > count_) {
        frame_.KillTimer(kStrokeTimer);
        frame_.Services().strokeDemoWindow->Hide();
        return;
    }
    steps_.AnimateStroke(stroke_, kStrokeColor, kStepInterval, [this] { FocusActivePane(); });
    ++stroke_;
}

void CShowHanZiStrokeDlg::FocusActivePane() {
    const int mode = frame_.App().PaneMode;
    // Only panes 1 to 6 and 9 are focused; any other mode leaves the focus where it is.
    if ((mode >= 1 && mode <= 6) || mode == 9) frame_.Services().paneFocus->FocusPane(mode);
}

}  // namespace szt
