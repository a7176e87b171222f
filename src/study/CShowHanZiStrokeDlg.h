#pragma once
/// The stroke demonstration window (演示): shows one character's movie and draws its strokes
/// in order, a stroke every 600 ms, each in eleven steps 50 ms apart, then hides itself. It
/// is created hidden at start and never destroyed; a new start restarts it from stroke 0.
///
///   CShowHanZiStrokeDlg demo(frame, strokeNames);   // routes its two timers on the frame
///   demo.Start(gbk("永"));
#include <string_view>

#include "study/StrokeAnimation.h"
#include "study/StrokeMovieControl.h"
#include "study/StrokeNames.h"

namespace szt {

class CMainFrame;

class CShowHanZiStrokeDlg {
public:
    static constexpr int kDialogId = 385;
    static constexpr int kMovieControlId = 1041;
    static constexpr int kWidth = 400, kHeight = 400;
    static constexpr const char* kCaption = "演示";
    /// The window's stroke and step timers, 510 and 520 of its own. The frame has one timer
    /// namespace, so they run under the dialog's id in front.
    static constexpr int kStrokeTimer = 385510, kStepTimer = 385520;
    static constexpr int kStrokeInterval = 600, kStepInterval = 50;
    static constexpr MovieColor kStrokeColor{0, 139, 139, 255};

    CShowHanZiStrokeDlg(CMainFrame& frame, StrokeNames& names);
    CShowHanZiStrokeDlg(const CShowHanZiStrokeDlg&) = delete;
    CShowHanZiStrokeDlg& operator=(const CShowHanZiStrokeDlg&) = delete;

    /// Refuses anything but one double-byte character with a notice.
    void Start(std::string_view text);
    void OnStrokeTimer();
    void OnStepTimer() { steps_.OnStepTimer(); }

private:
    void FocusActivePane();

    CMainFrame& frame_;
    StrokeNames& names_;
    StrokeMovieControl movie_;
    StrokeAnimation steps_;
    int stroke_ = 0;
    int count_ = 0;
};

}  // namespace szt
