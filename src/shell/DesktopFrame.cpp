#include "shell/DesktopFrame.h"

#include <filesystem>
#include <system_error>

#include "shell/CommandIds.h"
#include "shell/EnglishDictionary.h"
#include "shell/PaneModes.h"
#include "store/WorkFolders.h"
#include "text/Encoding.h"
#include "text/Extraction.h"

namespace szt {
namespace {

constexpr const char* kProductTitle = "识字帖";
constexpr const char* kExecutableName = "shizitie";
/// The reading view's StudyMode values: its own, and the test pane shown by 播放列表.
constexpr int kReadingStudyMode = 10;
constexpr int kPlaylistStudyMode = 12;

bool IsLook(int id) {
    return id >= DesktopIds::ID_VIEW_APPLOOK_OFF_2007_BLUE && id <= DesktopIds::ID_VIEW_APPLOOK_SYSTEM;
}

}  // namespace

DesktopFrame::DesktopFrame(CMainFrame& frame, DesktopServices desktop)
    : frame_(frame), app_(frame.App()), desktop_(desktop) {
    RegisterFrameCommands();
    frame_.SetPaneSwitch([this](int paneMode) { ShowPaneMode(paneMode); });
    frame_.SetTimerStage(TimerIds::StartStage1, [this] { StartStage1(); });
    frame_.SetTimerStage(TimerIds::StartStage2, [this] { StartStage2(); });
}

void DesktopFrame::RegisterFrameCommands() {
    for (int look = DesktopIds::ID_VIEW_APPLOOK_OFF_2007_BLUE; look <= DesktopIds::ID_VIEW_APPLOOK_SYSTEM; ++look)
        frame_.SetCommandHandler(look, [this, look] { SetLook(look); });
    frame_.SetCommandHandler(DesktopIds::ID_SHOW_HELP, [this] {
        const std::string& help = app_.Paths().Get(PathId::HelpPdf);
        if (!std::filesystem::is_regular_file(help)) {
            app_.PostNotice(1, Utf8ToGbk("找不到帮助文件 Help.pdf。"), 5);
            return;
        }
        if (!desktop_.shell->OpenDocument(help)) app_.PostNotice(1, Utf8ToGbk("无法打开帮助文件 Help.pdf。"), 5);
    });
    frame_.SetCommandHandler(DesktopIds::ID_UPDATE_SOFT,
                             [this] { app_.PostNotice(3, Utf8ToGbk("您的软件不需要更新！"), 5); });
    frame_.SetCommandHandler(DesktopIds::ID_SHOW_TOOLBAR, [this] {
        app_.Display.toolbarShown = app_.Display.toolbarShown ? 0 : 1;
        desktop_.window->SetToolbarShown(app_.Display.toolbarShown != 0);
        frame_.Ribbon().SetChecked(DesktopIds::ID_SHOW_TOOLBAR, app_.Display.toolbarShown != 0);
    });
    frame_.SetCommandHandler(CommandIds::ID_SHOW_MAINPAGE, [this] {
        app_.PaneMode = 0;
        HideAllPanes();
    });
    frame_.SetCommandHandler(CommandIds::ID_USER_RESFOLDER, [this] { OpenUserCourseware(); });
    frame_.SetCommandHandler(CommandIds::ID_USER_PLAYLIST, [this] { ToggleTestPane(); });
    SetAppCommand(DesktopIds::ID_APP_EXIT, [this] { OnClose(); });
    SetAppCommand(DesktopIds::ID_APP_ABOUT, [this] { desktop_.window->ShowAbout(); });
    SetAppCommand(DesktopIds::ID_SHOW_ALL_CATEGORIES, [this] { SetShowAllCategories(!showAll_); });
    frame_.SetCommandHandler(CommandIds::ID_TONE_CHANGE, [this] { SetToneChange(!app_.ToneChange); });
    SetAppCommand(DesktopIds::ID_IGNORE_TAKES_FIRST_READING,
                  [this] { SetIgnoreTakesFirstReading(!app_.IgnoreTakesFirstReading); });
}

void DesktopFrame::OnCreate() {
    ApplyInitialRibbonValues(frame_.Ribbon());
    int look = desktop_.settings->GetInt(SettingKeys::kApplicationLook, DesktopIds::kDefaultLook);
    look_ = IsLook(look) ? look : DesktopIds::kDefaultLook;
    desktop_.window->ApplyLook(look_);

    InitMainFrameData();

    showAll_ = desktop_.settings->GetInt(SettingKeys::kShowAllCategories, 0) != 0;
    app_.IgnoreTakesFirstReading = desktop_.settings->GetInt(SettingKeys::kIgnoreTakesFirstReading, 0) != 0;
    app_.ToneChange = desktop_.settings->GetInt(SettingKeys::kToneChange, 1) != 0;
    frame_.Ribbon().SetChecked(CommandIds::ID_TONE_CHANGE, app_.ToneChange);
    for (size_t i = 0; i < RibbonCategories().size(); ++i)
        desktop_.window->SetCategoryVisible(static_cast<int>(i), CategoryVisible(i));

    frame_.SetTimer(TimerIds::LinkCommandPoll, 300);
    frame_.SetTimer(TimerIds::StartStage1, 300);
    frame_.Start();
}

void DesktopFrame::InitMainFrameData() {
    missing_.clear();
    app_.Display = DisplaySettings::Defaults();
    app_.Display.scaleX = desktop_.window->ScreenWidth() / 1920.0;
    app_.Display.scaleY = desktop_.window->ScreenHeight() / 1080.0;

    const PathTable& paths = app_.Paths();
    for (auto& folder : EnsureWorkFolders(paths)) missing_.push_back(std::move(folder));
    if (!desktop_.shell->InstallFont(paths.Get(PathId::PinyinFont)))
        missing_.emplace_back(PathTable::RelativePath(PathId::PinyinFont));

    // The dictionary is most of the start-up time: it loads while the window shows.
    app_.LoadReferenceListsInBackground();
    listsAwaited_ = false;
    if (!loadInBackground_) AwaitData();

    // UI.data is optional: without it the defaults stand, which is no fault to report.
    displaySettingsRead_ = ReadDisplaySettings(paths.Get(PathId::DisplaySettings), app_.Display);
    desktop_.window->SetToolbarShown(app_.Display.toolbarShown != 0);
    frame_.Ribbon().SetChecked(DesktopIds::ID_SHOW_TOOLBAR, app_.Display.toolbarShown != 0);
}

void DesktopFrame::AwaitData() {
    app_.AwaitReferenceLists();
    if (listsAwaited_) return;
    listsAwaited_ = true;
    const LoadReport& report = app_.BackgroundLoadReport();
    missing_.insert(missing_.end(), report.missing.begin(), report.missing.end());
    // A store that is there but failed to load (a full disk, a damaged file) says why.
    for (const auto& u : report.unreadable)
        missing_.push_back(u.name + Utf8ToGbk("（无法读取：") + u.reason + Utf8ToGbk("）"));
}

void DesktopFrame::StartStage1() {
    AwaitData();
    frame_.KillTimer(TimerIds::StartStage1);
    desktop_.window->Maximize();
    frame_.Services().caption->Hide();
    frame_.SetTimer(TimerIds::StartStage2, 1000);
}

void DesktopFrame::StartStage2() {
    AwaitData();
    frame_.KillTimer(TimerIds::StartStage2);
    desktop_.window->ShowStatusBar();
    desktop_.window->PrepareReadingView(50);
    frame_.Services().subtitle->ShowText("", app_.Display.captionTextSize);
    app_.PaneMode = 5;
    ShowPaneMode(app_.PaneMode);
    const std::string& folder = app_.Paths().ProgramFolder();
    desktop_.shell->CreateDesktopShortcut(kProductTitle, folder + kExecutableName, folder);
    app_.PostNotice(3, Utf8ToGbk("软件启动完成。"), 3);
    if (!missing_.empty()) {
        // The caption bar carries this, so the start-up notice does not replace it.
        std::string names;
        for (const std::string& m : missing_) names += (names.empty() ? "" : "、") + m;
        app_.PostCaptionNotice(Utf8ToGbk("以下数据缺失，已按默认值启动：" + names), 10);
    }
}

void DesktopFrame::ShowPaneMode(int paneMode) {
    app_.PaneMode = paneMode;
    HideAllPanes();
    if (paneMode != 0 && PaneOfMode(paneMode)) {
        desktop_.panes->ShowPane(paneMode);
        desktop_.panes->SetDockWidth(DockWidthFor(desktop_.window->ScreenWidth(), paneMode));
    }
    // Players of the other panes pause. The slot holds one command, so the second post
    // replaces the first; neither has a dispatcher action.
    frame_.PostLinkCommand(std::string(LinkCommands::kMainPlayerPause));
    if (paneMode != 8) frame_.PostLinkCommand(std::string(LinkCommands::kMakeScriptPlayerPause));
}

void DesktopFrame::OpenUserCourseware() {
    // The folder is the user's own; a first use finds it missing, so it is made then.
    const std::filesystem::path folder = std::filesystem::path(app_.Paths().ProgramFolder()) / "用户课件";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !desktop_.shell->OpenDocument(folder.string()))
        app_.PostNotice(1, Utf8ToGbk("无法打开文件夹：" + folder.string()), 5);
}

void DesktopFrame::ToggleTestPane() {
    constexpr int kTestPane = 2;
    // The page is only written, as the command always did; nothing shows it here.
    BuildEnglishDictPage(app_.Paths(), "family");
    if (desktop_.panes->IsPaneShown(kTestPane)) {
        app_.PaneMode = 0;
        HideAllPanes();
        return;
    }
    ShowPaneMode(kTestPane);
    app_.StudyMode = kPlaylistStudyMode;
}

void DesktopFrame::HideAllPanes() {
    // 播放列表 stays checked only while the test pane it showed is up: any switch of panes
    // hands the reading view its plain mode back.
    if (app_.StudyMode == kPlaylistStudyMode) app_.StudyMode = kReadingStudyMode;
    desktop_.panes->HideAllPanes();
    // The recogniser is stopped with its pane; it is one of the processes the program
    // started, and nothing else of that name is touched.
    frame_.RunHidingPanesHandlers();
}

void DesktopFrame::RefreshCurrentList(int commandId) {
    if (app_.LessonText.empty()) return;
    std::vector<std::string> chars = ExtractCharacters(app_.LessonText, app_.Lists.CharInfoLines);
    if (chars == app_.CurrentCharList) return;
    app_.CurrentCharList = std::move(chars);
    RouteCommand(commandId);
}

void DesktopFrame::OnRibbonCategoryChanged(std::string_view name) {
    AwaitData();  // the learning pane lists the lesson's characters
    frame_.Services().caption->Hide();
    app_.SetStatusText(Utf8ToGbk("第000行/共000行"));
    int mode = PaneModeOfCategory(name);
    if (mode >= 0) app_.PaneMode = mode;
    if (name == "学习") RefreshCurrentList(DesktopIds::ID_UNKOWNWORD);
    if (name == "练习") RefreshCurrentList(DesktopIds::ID_HZEXERCISE_PART);
    if (mode == 0) HideAllPanes();
    if (app_.PaneMode != 0) ShowPaneMode(app_.PaneMode);
}

void DesktopFrame::OnClose() {
    desktop_.window->Hide();
    frame_.RunClosingHandlers();
    if (ProcessRunner* processes = frame_.Services().processes) processes->TerminateAll();
    // An export of this run holds the temporary area (its converters have just ended); one
    // of another run may be using the images, which then stay.
    DeleteTemporaryImages(app_.Paths(), app_.TempLock());
    desktop_.window->EndProcess(0);
}

bool DesktopFrame::RouteCommand(int id) {
    AwaitData();
    if (auto it = viewCommands_.find(id); it != viewCommands_.end()) {
        it->second();
        return true;
    }
    if (frame_.OnCommand(id)) return true;
    if (auto it = appCommands_.find(id); it != appCommands_.end()) {
        it->second();
        return true;
    }
    return false;
}

bool DesktopFrame::HasHandler(int id) const {
    return viewCommands_.count(id) || frame_.HasCommand(id) || appCommands_.count(id);
}

ElementState DesktopFrame::StateOf(const RibbonElement& e) const {
    CommandStateInputs in;
    // A combo's text is read by other commands when they run, so it stays editable even
    // when picking one of its items runs nothing.
    in.hasHandler = e.kind == ElementKind::ComboBox || HasHandler(e.id);
    in.checkFlag = frame_.Ribbon().IsChecked(e.id);
    in.studyMode = app_.StudyMode;
    in.paneMode = app_.PaneMode;
    in.lastCountCombo = app_.LastCountCombo;
    in.hasCurrentWord = !app_.CurrentWord.empty();
    in.subtitlesOn = frame_.Ribbon().IsChecked(DesktopIds::ID_LYRICS);
    in.recording = app_.Recording;
    in.recognitionReady = app_.RecognitionReady != 0;
    in.testSubmitted = app_.TestSubmitted;
    in.wordLength = app_.WordLength;
    return EvaluateState(e.rule, e.ruleValue, in);
}

bool DesktopFrame::CategoryVisible(size_t index) const {
    const auto& categories = RibbonCategories();
    return index < categories.size() && (showAll_ || !categories[index].hiddenAtStart);
}

void DesktopFrame::SetLook(int look) {
    look_ = look;
    desktop_.settings->SetInt(SettingKeys::kApplicationLook, look);
    desktop_.window->ApplyLook(look);
}

void DesktopFrame::SetShowAllCategories(bool on) {
    showAll_ = on;
    desktop_.settings->SetInt(SettingKeys::kShowAllCategories, on ? 1 : 0);
    for (size_t i = 0; i < RibbonCategories().size(); ++i)
        desktop_.window->SetCategoryVisible(static_cast<int>(i), CategoryVisible(i));
}

void DesktopFrame::SetToneChange(bool on) {
    app_.ToneChange = on;
    frame_.Ribbon().SetChecked(CommandIds::ID_TONE_CHANGE, on);
    desktop_.settings->SetInt(SettingKeys::kToneChange, on ? 1 : 0);
}

void DesktopFrame::SetIgnoreTakesFirstReading(bool on) {
    app_.IgnoreTakesFirstReading = on;
    desktop_.settings->SetInt(SettingKeys::kIgnoreTakesFirstReading, on ? 1 : 0);
}

}  // namespace szt
