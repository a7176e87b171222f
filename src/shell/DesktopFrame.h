#pragma once
/// The desktop program's side of the main frame: start-up in its documented order, the
/// pane groups and the ribbon category switch, command routing and element states, the
/// frame's own commands (looks, help, update, toolbar) and closing. The Qt window is a view
/// of it; everything here runs without Qt, so tests drive it on headless services.
///
///   DesktopFrame desktop(frame, services);
///   desktop.OnCreate();          // settings, font, lists, hidden categories, timers
///   ...                          // timer 1001 maximises, 1002 shows the catalogue pane
///   desktop.OnClose();           // converters ended, temporary images gone, process ends
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DesktopServices.h"
#include "shell/CMainFrame.h"
#include "shell/CommandState.h"

namespace szt {

namespace DesktopIds {
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_VIEW_APPLOOK_OFF_2007_BLUE = 215;
inline constexpr int ID_VIEW_APPLOOK_WINDOWS_7 = 219;
/// A light look that follows the desktop's own palette; the default.
inline constexpr int ID_VIEW_APPLOOK_SYSTEM = 220;
inline constexpr int kDefaultLook = ID_VIEW_APPLOOK_SYSTEM;
inline constexpr int ID_UNKOWNWORD = 32860;     // 汉字列表
inline constexpr int ID_HZEXERCISE_PART = 32950;  // 部件
inline constexpr int ID_SHOW_HELP = 32861;
inline constexpr int ID_UPDATE_SOFT = 32867;
inline constexpr int ID_SHOW_TOOLBAR = 32876;
inline constexpr int ID_LYRICS = 32832;
/// The application menu's "show all categories" switch; not a ribbon element.
inline constexpr int ID_SHOW_ALL_CATEGORIES = 33001;
/// The application menu's switch: 忽略 prints unsettled readings as their first reading
/// rather than the suggested one.
inline constexpr int ID_IGNORE_TAKES_FIRST_READING = 33002;
}  // namespace DesktopIds

namespace SettingKeys {
inline constexpr const char* kApplicationLook = "ApplicationLook";
inline constexpr const char* kShowAllCategories = "ShowAllCategories";
inline constexpr const char* kIgnoreTakesFirstReading = "IgnoreTakesFirstReading";
/// 0: 一 and 不 keep their own tones on the pinyin sheets (变调 off). On (1) unless set.
inline constexpr const char* kToneChange = "ToneChange";
/// 1: a drawn stroke of the expected stroke's shape counts even when its directions name
/// another stroke. Off (0) unless set.
inline constexpr const char* kShapeSecondOpinion = "ShapeSecondOpinion";
}  // namespace SettingKeys

class DesktopFrame {
public:
    using Handler = std::function<void()>;

    DesktopFrame(CMainFrame& frame, DesktopServices desktop);
    DesktopFrame(const DesktopFrame&) = delete;
    DesktopFrame& operator=(const DesktopFrame&) = delete;

    /// Start-up after the window exists: look, settings and data, hidden categories, timers
    /// 666, 1001 and 1006.
    void OnCreate();
    /// Settings defaults and UI.data, the pinyin font, the reference lists. What is missing
    /// is collected for the start-up notice.
    void InitMainFrameData();

    void ShowPaneMode(int paneMode);
    void HideAllPanes();
    /// 文件夹: the user's courseware folder below the program folder, in the file browser.
    void OpenUserCourseware();
    /// 播放列表: the English dictionary page of "family" is made, then the test pane shows
    /// (StudyMode 12, which checks the button) or, when it is shown already, every side
    /// pane goes.
    void ToggleTestPane();
    void OnRibbonCategoryChanged(std::string_view utf8Name);

    /// Hides the window, ends every process the program started, deletes the temporary
    /// images and ends the process.
    void OnClose();

    /// A command goes to the view, then the main frame, then the application; false when
    /// nobody handles it.
    bool RouteCommand(int id);
    bool HasHandler(int id) const;
    void SetViewCommand(int id, Handler h) { viewCommands_[id] = std::move(h); }
    void SetAppCommand(int id, Handler h) { appCommands_[id] = std::move(h); }

    ElementState StateOf(const RibbonElement& element) const;
    bool IsLookChecked(int lookId) const { return look_ == lookId; }
    int Look() const { return look_; }
    bool CategoryVisible(size_t index) const;
    bool ShowAllCategories() const { return showAll_; }
    bool IgnoreTakesFirstReading() const { return app_.IgnoreTakesFirstReading; }

    /// Catalogue names of the data that was missing at start. UI.data is optional and never
    /// listed.
    const std::vector<std::string>& MissingData() {
        AwaitData();
        return missing_;
    }
    /// Waits for the reference lists loading since OnCreate and adds what they missed to
    /// MissingData; the window calls it once it has painted, the stages and commands before
    /// they run.
    void AwaitData();
    /// Whether OnCreate loads the lists in the background (the default) or at once.
    void SetLoadDataInBackground(bool on) { loadInBackground_ = on; }
    /// Whether UI.data was read, so its colours stand over the look's.
    bool DisplaySettingsRead() const { return displaySettingsRead_; }

    CMainFrame& Frame() { return frame_; }

private:
    void RegisterFrameCommands();
    void StartStage1();
    void StartStage2();
    void SetLook(int look);
    void SetShowAllCategories(bool on);
    void SetIgnoreTakesFirstReading(bool on);
    /// 变调, kept in the settings.
    void SetToneChange(bool on);
    void RefreshCurrentList(int commandId);

    CMainFrame& frame_;
    CKadoHanZiApp& app_;
    DesktopServices desktop_;
    std::map<int, Handler> viewCommands_;
    std::map<int, Handler> appCommands_;
    std::vector<std::string> missing_;
    bool listsAwaited_ = true;  ///< the lists of the last OnCreate are in place
    bool loadInBackground_ = true;
    int look_ = DesktopIds::kDefaultLook;
    bool displaySettingsRead_ = false;
    bool showAll_ = false;
};

}  // namespace szt
