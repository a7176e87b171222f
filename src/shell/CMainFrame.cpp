/*
 * Command handlers and timer stages live in maps keyed by id. The platform's timer callback sends
 * each tick to the stage registered for that id. The display tick, armed every 100 ms by Start,
 * moves pending notices and the status text from the app's notice board into the caption, the
 * subtitle and the status pane, and arms one-shot timers to hide them. Edits to the lesson text
 * box are trimmed into the app's lesson text, copied to the clipboard and reported as a line
 * count.
 */
#include "shell/CMainFrame.h"

#include <cstdio>

#include "shell/CommandIds.h"
#include "shell/DictionaryLookup.h"
#include "shell/NoticeColors.h"
#include "text/Encoding.h"
#include "text/Trim.h"

namespace szt {

CMainFrame::~CMainFrame() = default;

DictionaryLookup& CMainFrame::Dictionary() {
    // The lookup is built on first use rather than in the constructor.
    if (!dictionary_) dictionary_ = std::make_unique<DictionaryLookup>(*this);
    return *dictionary_;
}

CMainFrame::CMainFrame(CKadoHanZiApp& app, PlatformServices services) : app_(app), services_(services) {
    // These are the built-in stages; SetTimerStage writes into the same map and can replace any of
    // them.
    services_.timers->OnTimer([this](int id) { OnTimer(id); });
    stages_[TimerIds::DisplayTick] = [this] { DisplayTick(); };
    stages_[TimerIds::LinkCommandPoll] = [this] { links_.Dispatch(); };
    stages_[TimerIds::ClearSubtitle] = [this] {
        // The timer is killed first so the clear runs only once; the subtitle window stays
        // visible, only its text is emptied.
        KillTimer(TimerIds::ClearSubtitle);
        services_.subtitle->ShowText("", kNoticeTextSize);
    };
    stages_[TimerIds::HideCaption] = [this] {
        KillTimer(TimerIds::HideCaption);
        services_.caption->Hide();
    };
    if (services_.lessonTextBox) services_.lessonTextBox->OnChanged([this] { OnLessonTextChanged(); });
}

void CMainFrame::Start() { SetTimer(TimerIds::DisplayTick, 100); }

bool CMainFrame::OnCommand(int commandId) {
    app_.AwaitReferenceLists();  // the desktop program loads them while its window shows
    auto it = commands_.find(commandId);
    if (it == commands_.end()) return false;
    it->second();
    return true;
}

void CMainFrame::ShowPaneMode(int paneMode) {
    if (paneSwitch_) paneSwitch_(paneMode);
    else app_.PaneMode = paneMode;
}

void CMainFrame::OnTimer(int timerId) {
    // The notice display reads no list: it goes on while the lists load.
    if (timerId != TimerIds::DisplayTick) app_.AwaitReferenceLists();
    // A timer id with no registered stage is ignored.
    auto it = stages_.find(timerId);
    if (it != stages_.end()) it->second();
}

void CMainFrame::DisplayTick() {
    NoticeBoard& board = app_.Notices();
    if (auto caption = board.TakeCaptionNotice()) {
        services_.caption->Show(caption->text, CaptionIconOfKind(caption->kind), CaptionColorOfKind(caption->kind));
        SetTimer(TimerIds::HideCaption, caption->seconds * 1000);
    }
    if (auto notice = board.TakeNotice()) {
        services_.subtitle->Show();
        services_.subtitle->SetTextColor(SubtitleColorOfKind(notice->kind));
        services_.subtitle->ShowText(notice->text, kNoticeTextSize);
        // Each new notice arms ClearSubtitle again with its own time; a notice of 2 seconds arms
        // 2000 ms.
        SetTimer(TimerIds::ClearSubtitle, notice->seconds * 1000);
    }
    if (auto status = board.TakeStatusText()) services_.status->SetPaneText(PaneIds::StatusText, *status);
}

void CMainFrame::OnLessonTextChanged() {
    TextBox& box = *services_.lessonTextBox;
    app_.LessonText = Trim(box.GetText());
    // The lesson text box mirrors every change to the clipboard, where the writing tools
    // pick it up.
    services_.clipboard->SetText(app_.LessonText);
    char status[64];
    std::snprintf(status, sizeof status, "%zu", box.LineCount());
    // With a box of 7 lines the status reads 第1行/共7行.
    app_.SetStatusText(Utf8ToGbk("第1行/共") + status + Utf8ToGbk("行"));
}

}  // namespace szt
