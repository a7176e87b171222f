/*
 * Tests DesktopFrame on headless platform and desktop services over a standard fixture folder,
 * with no window system involved. Each test builds the frame, usually through Create, then
 * advances the fake timers to run the start-up stages or routes commands. It then checks what the
 * headless window, panes, shell, settings and files recorded. Fixture members are built in the
 * order declared, because each one is made from the one before.
 */
#include "shell/DesktopFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/headless/HeadlessDesktop.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/CommandIds.h"
#include "shell/PaneModes.h"
#include "shell/RegisterShellCommands.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

// The folder must come before app, app before frame, and frame before desktop, because each
// constructor takes the member before it; reordering the fields would pass unbuilt objects.
class DesktopFrameTest : public ::testing::Test {
protected:
    // The shell commands are registered on the frame before OnCreate, so the ribbon and routing
    // tests find their handlers.
    void Create() {
        RegisterShellCommands(frame);
        desktop.OnCreate();
    }
    FixtureFolder f = FixtureFolder::Standard();
    HeadlessPlatform platform;
    HeadlessDesktop headless;
    CKadoHanZiApp app{f.Path()};
    CMainFrame frame{app, platform.Services()};
    DesktopFrame desktop{frame, headless.Services()};
};

TEST_F(DesktopFrameTest, StartUpRunsItsStagesAndNamesWhatIsMissing) {
    Create();
    // Only the categories not hidden at start show, because showAll_ is read as 0 when the
    // settings are empty.
    EXPECT_EQ(headless.window.visibleCategories, (std::set<int>{0, 1, 7}));
    EXPECT_EQ(headless.window.look, DesktopIds::ID_VIEW_APPLOOK_SYSTEM) << "the light look follows the system";
    EXPECT_EQ(app.Display.fontSize, 30) << "no UI.data: defaults";
    EXPECT_FALSE(desktop.DisplaySettingsRead());
    EXPECT_TRUE(platform.timers.IsArmed(TimerIds::LinkCommandPoll));
    EXPECT_TRUE(platform.timers.IsArmed(TimerIds::DisplayTick));

    // OnCreate armed StartStage1 for 300 ms, so this advance runs it: the window maximises and
    // stage 2 is armed for 1000 ms, so the status bar is still off.
    platform.timers.Advance(300);
    EXPECT_TRUE(headless.window.maximized);
    EXPECT_FALSE(headless.window.statusBarShown);
    platform.timers.Advance(1000);
    EXPECT_TRUE(headless.window.statusBarShown);
    EXPECT_EQ(headless.window.readingMargin, 50);
    // Stage 2 sets PaneMode 5 and shows it through ShowPaneMode, which hides every pane first and
    // then sets the dock width for that mode.
    EXPECT_EQ(app.PaneMode, 5);
    EXPECT_EQ(headless.panes.shown, (std::set<int>{5}));
    EXPECT_EQ(headless.panes.dockWidth, 768);
    EXPECT_EQ(headless.shell.shortcuts, (std::vector<std::string>{"识字帖|" + f.Path() + "shizitie"}));
    // Notices posted in stage 2 only reach the subtitle after a further tick.
    platform.timers.Advance(100);
    EXPECT_EQ(platform.subtitle.Text(), gbk("软件启动完成。"));
    EXPECT_EQ(platform.subtitle.Color(), (Rgb{0, 205, 0}));
    ASSERT_TRUE(platform.caption.Visible());
    EXPECT_EQ(platform.caption.Text().find("UI.data"), std::string::npos) << "optional, so not reported";
    // The standard fixture has no pinyin font, so InstallFont fails and the font's relative path
    // joins the caption list. A missing UI.data only leaves DisplaySettingsRead false.
    EXPECT_NE(platform.caption.Text().find("AppData/Resource/HYPY.ttf"), std::string::npos) << platform.caption.Text();
    EXPECT_FALSE(platform.timers.IsArmed(TimerIds::StartStage1));
    EXPECT_FALSE(platform.timers.IsArmed(TimerIds::StartStage2));
}

// The lists load while the window shows: a command or a timer stage that comes first still
// finds them in place, and what they missed is named like any other missing data.
TEST_F(DesktopFrameTest, TheListsLoadWhileTheWindowShowsAndAreThereForTheFirstCommandAndStage) {
    // Removing this store makes the background load report it as missing.
    std::filesystem::remove(f.Abs("AppData/Common/HanZiForm.data"));
    size_t wordsSeen = 0, recordsSeen = 0;
    // These handlers are dispatched by the frame itself, not by RouteCommand. They record list
    // sizes when they run, so non-zero counts show the lists were loaded before they ran.
    frame.SetCommandHandler(90001, [&] { wordsSeen = app.Lists.PhraseWords.size(); });
    frame.SetTimerStage(90002, [&] { recordsSeen = app.Lists.CharInfoLines.size(); });
    Create();
    frame.OnCommand(90001);
    EXPECT_EQ(wordsSeen, 6u);
    // A second load is started and the records are cleared, so the stage sees 13 × 6 = 78 records
    // only if it waits for that new load.
    app.LoadReferenceListsInBackground();  // a second load is awaited by a stage as well
    app.Lists.CharInfoLines.clear();
    frame.OnTimer(90002);
    EXPECT_EQ(recordsSeen, 13u * 6);
    const auto& missing = desktop.MissingData();
    // The store is listed exactly once: the second load was started on the app directly, so
    // listsAwaited_ stays set and AwaitData does not append its report again.
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "AppData/Common/HanZiForm.data"), 1) << missing.size();
}

TEST_F(DesktopFrameTest, SettingsFromUiDataTheLookAndShowAllCategories) {
    // The test expects font size 44 and a hidden toolbar from these values. The font file written
    // next leaves nothing missing.
    f.WriteBytes("AppData/UserData/UI.data", "44\n255\n0\n0\n0\n0\n0\n");
    f.WriteBytes("AppData/Resource/HYPY.ttf", "font");
    // 218 lies within the look range 215 to 220, so IsLook accepts it instead of falling back to
    // the default look.
    headless.settings.values["ApplicationLook"] = 218;
    headless.settings.values["ShowAllCategories"] = 1;
    headless.settings.values["IgnoreTakesFirstReading"] = 1;
    Create();
    EXPECT_TRUE(app.IgnoreTakesFirstReading);
    EXPECT_EQ(app.Display.fontSize, 44);
    EXPECT_TRUE(desktop.DisplaySettingsRead());
    EXPECT_FALSE(headless.window.toolbarShown);
    EXPECT_FALSE(frame.Ribbon().IsChecked(32876));
    EXPECT_EQ(headless.window.look, 218);
    EXPECT_TRUE(desktop.IsLookChecked(218));
    EXPECT_EQ(headless.window.visibleCategories.size(), 9u);
    EXPECT_TRUE(desktop.MissingData().empty());

    // The handler flips showAll_, stores 0 and resets every category's visibility to the start-up
    // set.
    desktop.RouteCommand(DesktopIds::ID_SHOW_ALL_CATEGORIES);
    EXPECT_EQ(headless.window.visibleCategories, (std::set<int>{0, 1, 7}));
    EXPECT_EQ(headless.settings.values["ShowAllCategories"], 0);
    desktop.RouteCommand(DesktopIds::ID_IGNORE_TAKES_FIRST_READING);
    EXPECT_FALSE(app.IgnoreTakesFirstReading);
    EXPECT_EQ(headless.settings.values["IgnoreTakesFirstReading"], 0);
    desktop.RouteCommand(215);
    EXPECT_EQ(headless.settings.values["ApplicationLook"], 215);
    // 32876 is ID_SHOW_TOOLBAR: it turns toolbarShown from 0 to 1, and the window and the ribbon
    // check follow.
    desktop.RouteCommand(32876);
    EXPECT_TRUE(headless.window.toolbarShown);
    EXPECT_TRUE(frame.Ribbon().IsChecked(32876));
}

TEST_F(DesktopFrameTest, CategoryChangeSwitchesPanesAndRefreshesTheListOnlyOnChange) {
    Create();
    int listRuns = 0;
    // 32860 is ID_UNKOWNWORD, which RefreshCurrentList routes to after the character list changes.
    frame.SetCommandHandler(32860, [&] { ++listRuns; });
    platform.lessonTextBox.SetText(gbk("春天来了"));
    // The lesson's four characters differ from the empty current list, so the list is stored and
    // the command runs once.
    desktop.OnRibbonCategoryChanged("学习");
    EXPECT_EQ(app.PaneMode, 3);
    EXPECT_EQ(headless.panes.shown, (std::set<int>{3}));
    EXPECT_EQ(headless.panes.dockWidth, 1152) << "the learning pane sets list, movies and page side by side";
    EXPECT_EQ(listRuns, 1);
    EXPECT_EQ(app.CurrentCharList, (std::vector<std::string>{gbk("春"), gbk("天"), gbk("来"), gbk("了")}));
    // The extracted list equals the stored one, so RefreshCurrentList returns before routing.
    desktop.OnRibbonCategoryChanged("学习");
    EXPECT_EQ(listRuns, 1) << "the same lesson does not rebuild the list";

    // This category maps to mode 0, so HideAllPanes runs and no pane is shown afterwards.
    desktop.OnRibbonCategoryChanged("阅读");
    EXPECT_EQ(app.PaneMode, 0);
    EXPECT_TRUE(headless.panes.shown.empty());
    desktop.OnRibbonCategoryChanged("书写");
    EXPECT_EQ(headless.panes.shown, (std::set<int>{1}));
    EXPECT_EQ(headless.panes.dockWidth, 1152) << "the worksheet workspace is wider than other panes";
    desktop.OnRibbonCategoryChanged("考试");
    EXPECT_EQ(headless.panes.dockWidth, 1536) << "the test page sizes its option pictures from its width";
    desktop.OnRibbonCategoryChanged("练习");
    EXPECT_EQ(headless.panes.dockWidth, 1152) << "the exercise palette sits beside the movie";
    // Mode 1 is not 8, so the script-player pause is posted after the main-player pause and
    // replaces it in the single slot.
    EXPECT_EQ(frame.Links().Pending(), "MakeScriptPlayerPause:");
    // The link-command poll, armed for 300 ms by OnCreate, takes the pending command.
    platform.timers.Advance(300);
    EXPECT_EQ(frame.Links().Pending(), "") << "timer 666 empties the slot";
    EXPECT_EQ(platform.status.Text(), gbk("第000行/共000行"));
}

TEST_F(DesktopFrameTest, RoutingAndElementStates) {
    Create();
    std::vector<std::string> order;
    // The same id is set on the view and on the frame; RouteCommand tries the view first and stops
    // there.
    desktop.SetViewCommand(32809, [&] { order.push_back("view"); });
    frame.SetCommandHandler(32809, [&] { order.push_back("frame"); });
    EXPECT_TRUE(desktop.RouteCommand(32809));
    EXPECT_EQ(order, (std::vector<std::string>{"view"})) << "the view comes first";
    // 32913 has no handler in any of the three tables, so routing reports false.
    EXPECT_FALSE(desktop.RouteCommand(32913));

    // 播放 has no handler and is disabled; 更新软件 sits in a hidden category and still runs.
    EXPECT_FALSE(desktop.StateOf(*FindElements(32913)[0]).enabled);
    EXPECT_TRUE(desktop.StateOf(*FindElements(32937)[0]).enabled);
    EXPECT_TRUE(desktop.RouteCommand(32867));
    platform.timers.Advance(100);
    EXPECT_EQ(platform.subtitle.Text(), gbk("您的软件不需要更新！"));

    // 主页 is checked while no side pane shows, and hides them all.
    app.PaneMode = 3;
    // With PaneMode 3 the element is enabled but not checked; after the command sets mode 0 it is
    // checked.
    EXPECT_EQ(desktop.StateOf(*FindElements(32911)[0]), (ElementState{true, false}));
    EXPECT_TRUE(desktop.RouteCommand(32911));
    EXPECT_EQ(app.PaneMode, 0);
    EXPECT_EQ(desktop.StateOf(*FindElements(32911)[0]), (ElementState{true, true}));
}

// 播放列表 writes the English page of "family", then shows the test pane or, when it shows,
// hides every pane; it is checked only while the test pane it showed is up.
TEST_F(DesktopFrameTest, PlaylistTogglesTheTestPaneAndIsCheckedWhileItShowsIt) {
    // One row for "family" gives BuildEnglishDictPage something to write into dictword.html.
    f.ExecSql("AppData/Common/EngBaseDict.data",
              "create table oxford7(keyword text, detailtxt text);"
              "insert into oxford7 values('family', 'family\\nn. parents and their children');");
    Create();
    const RibbonElement& playlist = *FindElements(CommandIds::ID_USER_PLAYLIST)[0];
    const std::string page = f.Abs("AppData/temp/dictword.html");
    EXPECT_EQ(desktop.StateOf(playlist), (ElementState{true, false}));

    // Pane 2 is not shown, so ToggleTestPane shows it and sets StudyMode 12, which checks the
    // button.
    EXPECT_TRUE(desktop.RouteCommand(CommandIds::ID_USER_PLAYLIST));
    EXPECT_EQ(app.PaneMode, 2);
    EXPECT_EQ(headless.panes.shown, (std::set<int>{2}));
    EXPECT_EQ(desktop.StateOf(playlist), (ElementState{true, true}));
    std::ifstream in(page, std::ios::binary);
    const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(html.find("family<br>n. parents and their children"), std::string::npos) << html;

    // Pane 2 is shown now, so the toggle sets PaneMode 0 and HideAllPanes turns StudyMode 12 back
    // into 10.
    EXPECT_TRUE(desktop.RouteCommand(CommandIds::ID_USER_PLAYLIST));
    EXPECT_EQ(app.PaneMode, 0);
    EXPECT_TRUE(headless.panes.shown.empty());
    EXPECT_EQ(desktop.StateOf(playlist), (ElementState{true, false}));

    // Shown again, then replaced by another pane, or shown by another command: not checked.
    desktop.RouteCommand(CommandIds::ID_USER_PLAYLIST);
    // The category switch goes through HideAllPanes, which drops the playlist's study mode even
    // though the toggle had just set it.
    desktop.OnRibbonCategoryChanged("学习");
    EXPECT_EQ(desktop.StateOf(playlist), (ElementState{true, false}));
    desktop.RouteCommand(CommandIds::ID_USER_PLAYLIST);
    // Pane 2 shows again, yet the test expects the button unchecked: only ToggleTestPane sets mode
    // 12, and the hiding of panes before the switch resets it.
    frame.ShowPaneMode(2);
    EXPECT_EQ(headless.panes.shown, (std::set<int>{2}));
    EXPECT_EQ(desktop.StateOf(playlist), (ElementState{true, false}));
    // A pane the user closed counts as hidden: the command shows it again.
    headless.panes.shown.clear();
    desktop.RouteCommand(CommandIds::ID_USER_PLAYLIST);
    EXPECT_EQ(headless.panes.shown, (std::set<int>{2}));
    EXPECT_EQ(desktop.StateOf(playlist), (ElementState{true, true}));
}

TEST_F(DesktopFrameTest, HelpOpensTheFileOrSaysItIsMissing) {
    Create();
    // Without Help.pdf the handler posts the notice and never calls OpenDocument.
    desktop.RouteCommand(32861);
    EXPECT_TRUE(headless.shell.opened.empty());
    platform.timers.Advance(100);
    EXPECT_EQ(platform.subtitle.Text(), gbk("找不到帮助文件 Help.pdf。"));
    f.WriteBytes("Help.pdf", "%PDF");
    desktop.RouteCommand(32861);
    EXPECT_EQ(headless.shell.opened, (std::vector<std::string>{f.Path() + "Help.pdf"}));
}

TEST_F(DesktopFrameTest, CloseEndsStartedProcessesAndEmptiesTheImageFolders) {
    Create();
    f.WriteBytes("AppData/temp/png/HanZi1.png", "png");
    f.WriteBytes("AppData/temp/png/sub/PinYin1.png", "png");
    f.WriteBytes("AppData/Resource/Test/png/1.png", "png");
    f.WriteBytes("AppData/temp/HanZiTie.html", "<html>");
    // A running child process that OnClose should end through TerminateAll.
    auto converter = platform.processes.Start({"/bin/sleep", "30"});
    ASSERT_TRUE(converter);

    // ID_APP_EXIT is an application command, so RouteCommand reaches OnClose after the view and
    // frame tables.
    desktop.RouteCommand(DesktopIds::ID_APP_EXIT);
    EXPECT_FALSE(platform.processes.IsRunning(*converter));
    EXPECT_FALSE(headless.window.visible);
    EXPECT_EQ(headless.window.exitCode, 0);
    namespace fs = std::filesystem;
    EXPECT_FALSE(fs::exists(f.Abs("AppData/temp/png/HanZi1.png")));
    EXPECT_FALSE(fs::exists(f.Abs("AppData/temp/png/sub/PinYin1.png")));
    EXPECT_FALSE(fs::exists(f.Abs("AppData/Resource/Test/png/1.png")));
    // Only files are removed, so the emptied subfolder remains.
    EXPECT_TRUE(fs::is_directory(f.Abs("AppData/temp/png/sub"))) << "folders remain";
    EXPECT_TRUE(fs::exists(f.Abs("AppData/temp/HanZiTie.html"))) << "only the image folders are emptied";
}

}  // namespace
}  // namespace szt
