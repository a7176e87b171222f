#pragma once
/// The main frame: owns the command handlers and the one timer handler through which every
/// multi-stage piece of work runs. The desktop window and the CLI are views over it.
#include <functional>
#include <map>
#include <vector>
#include <memory>

#include "app/CKadoHanZiApp.h"
#include "platform/PlatformServices.h"
#include "shell/LinkCommands.h"
#include "shell/RibbonModel.h"
#include "shell/SpokenAnswers.h"

namespace szt {

class DictionaryLookup;

class CMainFrame {
public:
    using Handler = std::function<void()>;

    CMainFrame(CKadoHanZiApp& app, PlatformServices services);
    ~CMainFrame();
    CMainFrame(const CMainFrame&) = delete;
    CMainFrame& operator=(const CMainFrame&) = delete;

    /// Arms the permanent timers.
    void Start();

    /// Runs the handler of a ribbon command; false when no handler is registered.
    bool OnCommand(int commandId);
    bool HasCommand(int commandId) const { return commands_.count(commandId) != 0; }
    void OnTimer(int timerId);

    void SetCommandHandler(int commandId, Handler handler) { commands_[commandId] = std::move(handler); }
    void SetTimerStage(int timerId, Handler stage) { stages_[timerId] = std::move(stage); }

    /// Timer helpers: "once" stages kill their own timer before acting.
    void SetTimer(int id, int ms) { services_.timers->SetTimer(id, ms); }
    void KillTimer(int id) { services_.timers->KillTimer(id); }

    /// The pending-command slot, dispatched by timer 666 once the desktop program arms it.
    void PostLinkCommand(std::string text) { links_.Post(std::move(text)); }
    LinkCommandSlot& Links() { return links_; }

    /// Shows the pane group of a PaneMode (hiding the others); the desktop frame installs
    /// the switch, without it only PaneMode changes.
    void ShowPaneMode(int paneMode);
    void SetPaneSwitch(std::function<void(int)> showPaneMode) { paneSwitch_ = std::move(showPaneMode); }

    /// Work that must be done before the process ends when the window closes (a recording's
    /// file is completed); run in the order given.
    void OnClosing(Handler handler) { closing_.push_back(std::move(handler)); }
    void RunClosingHandlers() {
        for (Handler& h : closing_) h();
    }
    /// Work stopped when every side pane is hidden (the dialogue's recogniser).
    void OnHidingPanes(Handler handler) { hidingPanes_.push_back(std::move(handler)); }
    void RunHidingPanesHandlers() {
        for (Handler& h : hidingPanes_) h();
    }

    CKadoHanZiApp& App() { return app_; }
    /// 查字典: the lookups every pane shares, in the one dictionary window.
    DictionaryLookup& Dictionary();
    RibbonModel& Ribbon() { return ribbon_; }
    const PlatformServices& Services() const { return services_; }
    /// Spoken answers, when the voice module offers them (null otherwise).
    SpokenAnswers* Spoken() const { return spoken_; }
    void SetSpoken(SpokenAnswers* spoken) { spoken_ = spoken; }

private:
    void DisplayTick();
    void OnLessonTextChanged();

    CKadoHanZiApp& app_;
    PlatformServices services_;
    RibbonModel ribbon_;
    LinkCommandSlot links_;
    std::map<int, Handler> commands_;
    std::map<int, Handler> stages_;
    std::function<void(int)> paneSwitch_;
    std::vector<Handler> closing_;
    std::vector<Handler> hidingPanes_;
    std::unique_ptr<DictionaryLookup> dictionary_;
    SpokenAnswers* spoken_ = nullptr;
};

}  // namespace szt
