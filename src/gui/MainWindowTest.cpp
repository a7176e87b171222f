/*
 * Runs the main window under the offscreen Qt platform with a fake clock, in-memory settings,
 * headless shell services and a fixture program folder, and checks ribbon tabs, pane switching,
 * command routing, notices, reading aloud, ribbon layout and shutdown through the public
 * accessors. Three further tests check keypad digits, answer links in the web view and the voice
 * pane's choice formatting without a main window. One QApplication, created by a global
 * environment before any test, serves every test.
 */
#include "gui/MainWindow.h"
#include "gui/VoicePaneWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/headless/FakeTimerHost.h"
#include "platform/headless/HeadlessDesktop.h"
#include "shell/PageHost.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

class QtEnvironment : public ::testing::Environment {
public:
    // The environment variables must be set before the QApplication is constructed, which reads
    // them. argc and argv are static because QApplication keeps references to them for its whole
    // lifetime.
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // never on the user's display
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        static int argc = 1;
        static char name[] = "szt_gui_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    // The application lives until the process ends; QtWebEngine does not survive a second
    // one.
private:
    QApplication* app_ = nullptr;
};
// Registering at static initialisation makes gtest run SetUp before the first test.
const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Lets the event loop run until `done` holds or `ms` have passed.
template <typename Pred>
bool WaitUntil(Pred done, int ms) {
    // The loop polls every 20 ms with the event loop running and returns the final check, so a
    // condition that becomes true on the last wait still counts; with ms of 60000 that is at most
    // 3000 waits.
    for (int waited = 0; !done() && waited < ms; waited += 20) QTest::qWait(20);
    return done();
}

class MainWindowTest : public ::testing::Test {
protected:
    // Each test gets a new window on the fakes; endProcess only records the code, so closing the
    // window leaves the test process running. The window is shown so that visibility checks and
    // the first paint take place.
    MainWindowTest() {
        MainWindowOptions o;
        o.programFolder = f.Path();
        o.timers = &timers;
        o.settings = &settings;
        o.shell = &shell;
        o.endProcess = [this](int code) { exitCode = code; };
        window = std::make_unique<MainWindow>(std::move(o));
        window->show();
    }
    /// Runs the start-up stages and lets the display tick show their notice.
    void StartUp() { timers.Advance(1400); }

    // The fakes are declared before the window, so they are destroyed after it and remain valid
    // while it shuts down.
    FixtureFolder f = FixtureFolder::Standard();
    FakeTimerHost timers;
    MemorySettingsStore settings;
    HeadlessShellServices shell;
    int exitCode = -1;
    std::unique_ptr<MainWindow> window;
};

// Before start-up only three categories are shown; after it the catalogue's mode 5 is active and
// its pane is open, while the worksheet's pane 1 is hidden.
TEST_F(MainWindowTest, VisibleTabsAndTheCataloguePaneAfterStart) {
    EXPECT_EQ(window->Ribbon().VisibleCategories(), (QStringList{"目录", "学习", "阅读"}));
    StartUp();
    EXPECT_EQ(window->App().PaneMode, 5);
    EXPECT_FALSE(window->Pane(5)->isHidden());
    EXPECT_TRUE(window->Pane(1)->isHidden());
    EXPECT_TRUE(window->statusBar()->isVisible());
    EXPECT_EQ(window->Notices().Text(), QStringLiteral("软件启动完成。"));

    // The worksheet tools live in 书写, which the user can bring back from the menu.
    window->Desktop().RouteCommand(DesktopIds::ID_SHOW_ALL_CATEGORIES);
    EXPECT_EQ(window->Ribbon().VisibleCategories().size(), 9);
    window->Ribbon().ActivateCategory(QStringLiteral("书写"));
    EXPECT_FALSE(window->Pane(1)->isHidden());
    EXPECT_TRUE(window->Pane(5)->isHidden());
}

// A button in the hidden 配置 category is clicked directly; 100 ms of fake time lets its notice
// reach the notice surface.
TEST_F(MainWindowTest, HiddenCategoryCommandIsStillHandled) {
    StartUp();
    auto* update = qobject_cast<QToolButton*>(window->Ribbon().ElementWidget(QStringLiteral("配置"), 32867));
    ASSERT_NE(update, nullptr);
    EXPECT_FALSE(update->isVisible()) << "配置 is hidden";
    update->click();
    timers.Advance(100);
    EXPECT_EQ(window->Notices().Text(), QStringLiteral("您的软件不需要更新！"));
    auto* play = window->Ribbon().ElementWidget(QStringLiteral("阅读"), 32913);
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->isEnabled()) << "播放 reads the view aloud";

    // Checked states follow the core: 主页 is checked while PaneMode is 0 (it has no handler
    // here, so it is also disabled); the pane switch of 阅读 sets that mode.
    auto* home = qobject_cast<QToolButton*>(window->Ribbon().ElementWidget(QStringLiteral("阅读"), 32911));
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->isChecked());
    window->Ribbon().ActivateCategory(QStringLiteral("阅读"));
    EXPECT_EQ(window->App().PaneMode, 0);
    EXPECT_TRUE(home->isChecked());
}

// Routing 32913 twice first starts the reading and then pauses it; RefreshStates is called each
// time because the checked state is read from the core only when refreshed.
TEST_F(MainWindowTest, PlayLightsTheSentenceItReadsUntilThePanesChange) {
    StartUp();
    window->Ribbon().ActivateCategory(QStringLiteral("阅读"));
    window->ReadingView()->setPlainText(QStringLiteral("春天来了。小草绿了。"));
    window->Desktop().RouteCommand(32913);
    auto* play = qobject_cast<QToolButton*>(window->Ribbon().ElementWidget(QStringLiteral("阅读"), 32913));
    ASSERT_NE(play, nullptr);
    window->Ribbon().RefreshStates();
    EXPECT_TRUE(play->isChecked()) << "checked while it reads";
    ASSERT_EQ(window->ReadingView()->extraSelections().size(), 1);
    EXPECT_EQ(window->ReadingView()->extraSelections()[0].cursor.selectedText(), QStringLiteral("春天来了。"));
    EXPECT_EQ(window->ReadingView()->toPlainText(), QStringLiteral("春天来了。小草绿了。")) << "the text stays";

    window->Desktop().RouteCommand(32913);  // paused: the light stays
    window->Ribbon().RefreshStates();
    EXPECT_FALSE(play->isChecked());
    EXPECT_EQ(window->ReadingView()->extraSelections().size(), 1);
    window->Ribbon().ActivateCategory(QStringLiteral("目录"));
    EXPECT_TRUE(window->ReadingView()->extraSelections().isEmpty()) << "a pane switch ends the reading";
}

// The test's own handler for 32933 replaces the registered one and records the combo text the core
// sees, so the typed "7" must reach the core without leaving the edit.
TEST_F(MainWindowTest, TypedComboTextIsReadByItsCommand) {
    std::string seen;
    window->Frame().SetCommandHandler(32933, [&] { seen = window->Frame().Ribbon().ComboText(32943); });
    window->Ribbon().RefreshStates();
    QComboBox* twoChars = window->Ribbon().Combo(32943);
    ASSERT_NE(twoChars, nullptr);
    EXPECT_EQ(twoChars->currentText(), QStringLiteral("1个"));
    twoChars->lineEdit()->selectAll();
    QTest::keyClicks(twoChars->lineEdit(), QStringLiteral("7"));
    ASSERT_EQ(twoChars->currentText(), QStringLiteral("7"));
    auto* pick = qobject_cast<QToolButton*>(window->Ribbon().ElementWidget(QStringLiteral("目录"), 32933));
    ASSERT_NE(pick, nullptr);
    ASSERT_TRUE(pick->isEnabled());
    EXPECT_EQ(pick->toolTip(), QStringLiteral("<b>取词</b><br/>获取汉字对应的词组")) << "title in bold above the description";
    QTest::mouseClick(pick, Qt::LeftButton);
    EXPECT_EQ(seen, "7");
}

// On a narrow screen the ribbon's panels turn compact rather than squeezing their buttons,
// whose labels would then be cut short; on a wide one every panel stays large.
TEST_F(MainWindowTest, RibbonLabelsAreWholeAtEveryWindowWidth) {
    window->Ribbon().ActivateCategory(QStringLiteral("阅读"));
    for (int width : {1280, 1600, 2600}) {
        SCOPED_TRACE(width);
        window->resize(width, 700);
        QTest::qWait(50);
        std::set<int> rows;  // large panels put every button on one row
        for (int id : {32877, 32913, 32815, 32911, 32804, 32812, 32832, 32771, 32910}) {
            auto* b = qobject_cast<QToolButton*>(window->Ribbon().ElementWidget(QStringLiteral("阅读"), id));
            ASSERT_NE(b, nullptr) << id;
            ASSERT_TRUE(b->isVisible()) << id;
            EXPECT_GE(b->width(), b->sizeHint().width()) << id << " " << b->text().toStdString();
            EXPECT_GE(b->height(), b->sizeHint().height()) << id << " " << b->text().toStdString();
            // The button's right edge, mapped into window coordinates, must not lie beyond the
            // window width.
            EXPECT_LE(b->mapTo(window.get(), QPoint(b->width(), 0)).x(), width) << id << " lies beyond the window";
            // Each button's vertical centre is collected; buttons on one row share it, so one
            // distinct value means every panel is large.
            rows.insert(b->mapTo(window.get(), QPoint(0, b->height() / 2)).y());
        }
        if (width == 2600) {
            EXPECT_EQ(rows.size(), 1u) << "all panels large";
        } else {
            EXPECT_GT(rows.size(), 1u) << "some panels compact";
        }
    }
}

// After the start-up notice has had 3000 ms, a two-second notice is posted: it shows after 100 ms,
// is still there at 2000 ms, and is cleared at 2100 ms.
TEST_F(MainWindowTest, NoticeAppearsAndIsClearedAfterItsSeconds) {
    StartUp();
    timers.Advance(3000);
    window->App().PostNotice(1, gbk("请先导入文本！"), 2);
    timers.Advance(100);
    EXPECT_TRUE(window->Toast().isVisible());
    EXPECT_EQ(window->Notices().Text(), QStringLiteral("请先导入文本！"));
    EXPECT_EQ(window->Subtitle().Look().fill1, 0xFFFF0000u) << "kind 1 is red";
    timers.Advance(1900);
    EXPECT_EQ(window->Notices().Text(), QStringLiteral("请先导入文本！"));
    timers.Advance(100);
    EXPECT_EQ(window->Notices().Text(), QString());
}

// Closing runs the desktop's shutdown, which must report exit code 0, stop the started process,
// delete the images and keep the emptied red folder itself.
TEST_F(MainWindowTest, ClosingEndsTheConverterAndEmptiesTheImageFolders) {
    StartUp();
    f.WriteBytes("AppData/temp/png/HanZi1.png", "png");
    f.WriteBytes("AppData/Resource/Test/png/red/1.png", "png");
    auto converter = window->Processes().Start({"/bin/sleep", "30"});
    ASSERT_TRUE(converter);
    window->close();
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->Processes().IsRunning(*converter));
    EXPECT_FALSE(std::filesystem::exists(f.Abs("AppData/temp/png/HanZi1.png")));
    EXPECT_FALSE(std::filesystem::exists(f.Abs("AppData/Resource/Test/png/red/1.png")));
    EXPECT_TRUE(std::filesystem::is_directory(f.Abs("AppData/Resource/Test/png/red")));
}

// -1 means the key is not a keypad digit; the arrow, clear, insert and page keys carrying the
// keypad modifier map to the digits that share their keys.
TEST(ExerciseKeysTest, KeypadKeysAreDigitsWhateverTheNumLockState) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int digit;
    } cases[] = {
        {Qt::Key_8, Qt::KeypadModifier, 8},     {Qt::Key_0, Qt::KeypadModifier, 0},
        {Qt::Key_Up, Qt::KeypadModifier, 8},    {Qt::Key_Down, Qt::KeypadModifier, 2},
        {Qt::Key_Clear, Qt::KeypadModifier, 5}, {Qt::Key_Insert, Qt::KeypadModifier, 0},
        {Qt::Key_PageUp, Qt::KeypadModifier, 9},
        {Qt::Key_8, Qt::NoModifier, -1},        // the top row is not the keypad
        {Qt::Key_Down, Qt::NoModifier, -1},     // the arrow key: the next question
        {Qt::Key_Enter, Qt::KeypadModifier, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(KeypadDigit(c.key, c.modifiers), c.digit) << c.key;
}

// A local page with one answer link is shown through a PageHost that knows the answer prefix. The
// load may take up to 60 s; the clicked link must reach the handler with its whole address while
// the view's URL and the completion count stay unchanged.
TEST(BrowserHostTest, ClickAnswerLinkReachesItsHandlerAndThePageStays) {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("TestQuestion.html"));
    std::ofstream(page.toStdString()) << "<html><body><a id=\"a\" href=\"clickanswer:3\">3</a></body></html>";
    QWebEngineView view;
    view.resize(400, 300);
    view.show();
    QtBrowserHost browser(&view);
    std::vector<std::string> answers;
    PageHost host(browser, {LinkPrefixes::kAnswer}, [&](const std::string& a) { answers.push_back(a); });
    int completed = 0;
    std::string completedAddress;
    host.OnPageComplete([&](const std::string& address) { ++completed, completedAddress = address; });
    host.ShowPage(page.toStdString());
    ASSERT_TRUE(WaitUntil([&] { return completed == 1; }, 60000)) << "the page never loaded";
    const QUrl shown = view.url();
    EXPECT_EQ(completedAddress, page.toStdString()) << "a local page is reported by its path";

    host.Browser().RunScript("document.getElementById('a').click();");
    ASSERT_TRUE(WaitUntil([&] { return answers.size() == 1; }, 10000)) << "the link never reached its handler";
    EXPECT_EQ(answers[0], "clickanswer:3");
    QTest::qWait(300);
    EXPECT_EQ(view.url(), shown) << "the page stays";
    EXPECT_EQ(completed, 1);
}

// The dialogue's choices read like the log beside them: the log's face, size and colours.
TEST(VoicePaneTest, TheChoicesTakeTheLogsLook) {
    VoicePaneWidget pane;
    ReadingFormat look;
    look.faceGbk = "DejaVu Serif";
    look.sizeTwips = 28 * 20;
    look.text = {20, 40, 120};
    look.background = {250, 244, 225};
    pane.Dictation()->ApplyDefaultFormat(look);
    pane.ChoicesBox().SetText("1. Hi!\n2. Hello!\n");
    QTextEdit* choices = pane.ChoicesBox().Edit();
    EXPECT_FALSE(choices->isHidden());
    EXPECT_EQ(choices->document()->defaultFont().pointSizeF(), 28.0);
    EXPECT_TRUE(choices->document()->defaultFont().bold());
    EXPECT_EQ(choices->document()->defaultFont().families().value(0), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(choices->palette().color(QPalette::Text), QColor(20, 40, 120));
    EXPECT_EQ(choices->palette().color(QPalette::Base), QColor(250, 244, 225));
}

}  // namespace
}  // namespace szt
