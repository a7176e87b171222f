// Takes the screenshots of the desktop program that scripts/screenshot writes: the main
// window after start, the 目录 tab with its icons, the worksheet workspace with the reading
// picker open over an unsettled 的, a notice, the preview of an exported sheet, the stroke
// demonstration window halfway through 永, and the learning pane after 提取汉字 on the sample
// lesson, a character half drawn, the exercise window, a test before and after 交卷 and the
// word-matching and word-chain boards. Run it under a display (xvfb-run); it grabs the whole
// screen, so a subtitle window shows too.
//
//   szt_gui_screenshot OUTPUT_FOLDER [PROGRAM_FOLDER]
// Without a program folder it uses a small generated one (no export then).
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QWebEnginePage>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "gui/DesktopLocale.h"
#include "library/CMainPlaylistDlg.h"
#include "shell/DictionaryLookup.h"
#include "gui/MainWindow.h"
#include "study/StrokeNames.h"
#include "text/Encoding.h"
#include "gui/RibbonIcons.h"
#include "exam/CTestDlg.h"
#include "games/CHanZiGameDlg.h"
#include "games/GameMaterial.h"
#include "platform/qt/QtFonts.h"
#include "platform/headless/HeadlessDesktop.h"
#include "platform/qt/QtText.h"
#include "shell/WorkspaceMouse.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace {

bool Grab(const QString& path, int settleMs = 300) {
    QTest::qWait(settleMs);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    if (!shot.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), shot.width(), shot.height());
    return true;
}

constexpr szt::MovieColor kGrey{160, 160, 160, 255};

/// The keypad code of a stroke name (UTF-8); "8" for a name without one.
const char* CodeOf(const std::string& name) {
    static const std::pair<const char*, const char*> codes[] = {
        {"点", "8"}, {"横", "89"}, {"竖", "85"}, {"撇", "84"}, {"捺", "86"}, {"提", "48"}, {"横折", "896"},
        {"横撇", "895"}, {"竖折", "856"}, {"竖提", "859"}, {"竖钩", "857"}, {"斜钩", "869"}, {"撇折", "845"},
        {"撇点", "842"}, {"横折钩", "8968"}, {"竖弯钩", "8569"}, {"横折提", "8959"}, {"横折弯", "8956"}};
    for (const auto& [n, c] : codes)
        if (name == n) return c;
    return "8";
}

/// A stroke of the movie, `from` or later, caught between its first and last steps.
bool HalfDrawn(const szt::QtMovieHost& movie, int from = 0) {
    const szt::MovieClipColors& c = movie.Colors();
    for (int k = from; k <= 25; ++k)
        if (c.Segment(k, 2) != kGrey && c.Segment(k, 2).alpha == 255 && c.Segment(k, 7) == kGrey) return true;
    return false;
}

/// Some stroke of the movie in a colour other than the grey of a reset.
bool Lit(const szt::QtMovieHost& movie) {
    const szt::MovieClipColors& c = movie.Colors();
    for (int k = 0; k <= 20; ++k)
        if (c.Segment(k, 5) != kGrey && c.Segment(k, 5).alpha == 255) return true;
    return false;
}

/// Clicks the link to `address` on the page shown in `browser`, as the pupil's click would.
void ClickLink(szt::QtBrowserHost& browser, const QString& address) {
    browser.View()->page()->runJavaScript(
        QStringLiteral("(function(){var a=document.querySelector('a[href=\"%1\"]');if(a)a.click();})()").arg(address));
    QTest::qWait(400);
}

/// Lets the program run until `moment` holds (then paints it) or `ms` have passed.
template <typename Moment>
bool WaitFor(Moment moment, int ms) {
    QElapsedTimer waited;
    waited.start();
    while (!moment() && waited.elapsed() < ms) QTest::qWait(5);
    return moment();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: szt_gui_screenshot OUTPUT_FOLDER [PROGRAM_FOLDER]\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qt(argc, argv);
    szt::RegisterFontFaces();
    szt::InstallQtTranslations(qt);
    szt::UseIconTheme();
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    std::optional<szt::FixtureFolder> fixture;
    szt::MainWindowOptions options;
    if (argc > 2) {
        options.programFolder = QDir(QString::fromLocal8Bit(argv[2])).absolutePath().toStdString() + "/";
    } else {
        fixture.emplace(szt::FixtureFolder::Standard());
        options.programFolder = fixture->Path();
    }
    szt::MemorySettingsStore settings;
    szt::HeadlessShellServices shell;
    options.settings = &settings;
    options.shell = &shell;
    options.endProcess = [](int) {};
    szt::MainWindow window(std::move(options));
    window.show();

    QTest::qWait(1800);  // start-up stages 1001 and 1002, then the notice tick
    if (!Grab(out + "/main-window.png")) return 1;

    std::printf("compositor: %s\n", window.Notices().Composited() ? "yes" : "no");

    // The 目录 tab once the start-up notice has gone.
    QTest::qWait(2500);
    if (!Grab(out + "/catalogue-icons.png")) return 1;

    // The library tree open at a built-in poem, then the result tree of a search.
    window.Catalogue().Open(szt::gbk("古诗词+唐诗三百首+五言绝句+静夜思"));
    if (!Grab(out + "/catalogue-tree.png")) return 1;
    window.Catalogue().KeywordBox().SetText(szt::gbk("春 古诗词"));
    window.Catalogue().Search();
    if (!Grab(out + "/catalogue-search.png")) return 1;
    window.Catalogue().KeywordBox().SetText("");

    // 查字典 offline: a right click on 明月 in the text, then an English word's popup.
    window.Catalogue().Dialog()->LookUpSelection(szt::gbk("明月"));
    QTest::qWait(1500);
    if (!Grab(out + "/dictionary-chinese.png")) return 1;
    QCursor::setPos(700, 300);
    if (window.Desktop().Frame().Dictionary().ShowEnglishWordPopup({0, 0, 1600, 900}, "apples.", 450)) {
        QTest::qWait(1500);
        if (!Grab(out + "/dictionary-english.png")) return 1;
    } else {
        std::fprintf(stderr, "no English entry for apple\n");
    }
    window.MiniHtml().hide();

    // The worksheet tools live in 书写: bring the lesson in from the clipboard and annotate it.
    QGuiApplication::clipboard()->setText(QStringLiteral("我的小书包是新的。\n春天来了，春风吹。\n大熊猫和银行。"));
    window.Desktop().RouteCommand(szt::DesktopIds::ID_SHOW_ALL_CATEGORIES);
    window.Ribbon().ActivateCategory(QStringLiteral("书写"));
    window.Desktop().RouteCommand(32780);  // 剪贴板
    window.Workspace().Title().SetText(szt::gbk("我的小书包"));
    window.Desktop().RouteCommand(32792);  // 注音
    QTest::qWait(1500);
    window.Workspace().Marks().SetText(szt::gbk("春风\n"));
    szt::OnMarkedItemsMouseUp(szt::gbk("春风"), window.Workspace().Lesson());
    if (!Grab(out + "/notice-toast.png")) return 1;

    // The picker over the first unsettled 的, opened as a click on it would.
    szt::ReadingSettler& settler = window.Workspace().Settler();
    const auto& entries = settler.Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].item == szt::gbk("的") && entries[i].Unsettled()) {
            const QRect cell = window.Workspace().AnnotatedView().EntryRect(i);
            QTest::mouseClick(&window.Workspace().AnnotatedView(), Qt::LeftButton, {}, cell.center());
            break;
        }
    }
    QTest::qWait(3500);  // the annotation's warning has gone
    if (!Grab(out + "/worksheet-workspace.png")) return 1;

    // Every reading settled, then the 看拼音写汉字 sheet exported and previewed.
    if (argc <= 2) return 0;
    window.Workspace().Picker().AcceptAllButton()->click();
    window.Desktop().RouteCommand(32804);
    QElapsedTimer waited;
    waited.start();
    while (!window.Workspace().Preview().HasDocument() && waited.elapsed() < 120000) QTest::qWait(200);
    if (!window.Workspace().Preview().HasDocument()) {
        std::fprintf(stderr, "no preview after the export\n");
        return 1;
    }
    // The view draws its pages on its own time: wait until the first shows (dark pixels).
    QWidget* viewport = window.Workspace().Preview().View()->viewport();
    auto drawn = [viewport] {
        const QImage shot = viewport->grab().toImage();
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2)
                if (qGray(shot.pixel(x, y)) < 100) return true;
        return false;
    };
    QElapsedTimer shown;
    shown.start();
    while (!drawn() && shown.elapsed() < 10000) QTest::qWait(20);
    std::printf("first page drawn %lld ms after the preview loaded\n", static_cast<long long>(shown.elapsed()));
    if (!Grab(out + "/export-preview.png")) return 1;

    // 演示 of 永 caught mid-animation: a stroke half drawn, the ones before it drawn.
    window.App().CurrentWord = szt::gbk("永");
    window.Desktop().RouteCommand(32920);
    QTest::qWait(1700);  // strokes 0 and 1 drawn
    if (!WaitFor([&] { return HalfDrawn(window.StrokeDemo().Movie()); }, 3000))
        std::fprintf(stderr, "the demonstration never showed a half-drawn stroke\n");
    if (!Grab(out + "/stroke-demo.png", 10)) return 1;
    window.StrokeDemo().hide();

    // The reading view alone (主页), a poem pasted into it in the reading look.
    window.Ribbon().ActivateCategory(QStringLiteral("阅读"));
    window.Desktop().RouteCommand(32911);
    window.Desktop().RouteCommand(32812);  // 默认值: the reading font and colours
    QGuiApplication::clipboard()->setText(QStringLiteral("静夜思\n床前明月光，疑是地上霜。\n举头望明月，低头思故乡。"));
    window.ReadingView()->setFocus();
    window.ReadingView()->paste();
    if (!Grab(out + "/reading-view.png")) return 1;

    // The same poem with a pinyin line under each line (汉字注音), at size 36 in dark blue on
    // a cream background.
    window.Frame().Ribbon().SetComboText(32809, "36");
    window.Desktop().RouteCommand(32809);
    window.Frame().Ribbon().SetColor(32810, {20, 40, 120});
    window.Desktop().RouteCommand(32810);
    window.Frame().Ribbon().SetColor(32811, {250, 244, 225});
    window.Desktop().RouteCommand(32811);
    window.Desktop().RouteCommand(32910);
    if (!Grab(out + "/reading-view-pinyin.png")) return 1;

    // Reading aloud (播放) from the top: the first line of the poem lit while it is read, at the pace
    // of speech even without a sound server. Every button of 阅读 is enabled.
    window.ReadingView()->moveCursor(QTextCursor::Start);
    window.Desktop().RouteCommand(32913);
    if (!WaitFor([&] { return window.ReadingView()->extraSelections().value(0).cursor.selectedText() ==
                              QStringLiteral("床前明月光，疑是地上霜。"); },
                 15000))
        std::fprintf(stderr, "the reading never lit the poem's first line\n");
    if (!Grab(out + "/reading-aloud.png", 100)) return 1;
    window.Desktop().RouteCommand(32913);  // paused
    window.Frame().RunHidingPanesHandlers();

    // Dictation in the voice pane: the second reading of the first sentence.
    window.Ribbon().ActivateCategory(QStringLiteral("语音"));
    window.Voice().DictationBox().SetText(
        szt::gbk("春天来了，小草绿了。\nchūn tiān lái le\n小燕子从南方飞回来了。\n桃花开了，杏花也开了。"));
    window.Frame().Ribbon().SetComboText(32954, szt::gbk("2次"));
    window.Desktop().RouteCommand(32954);
    window.Frame().Ribbon().SetComboText(32953, szt::gbk("1秒"));
    window.Desktop().RouteCommand(32953);
    window.Desktop().RouteCommand(32959);  // smart interval off: the combos hold
    window.Desktop().RouteCommand(32774);  // 朗读
    if (!WaitFor([&] { return window.StatusPane()->text().startsWith(QStringLiteral("第1句")); }, 15000))
        std::fprintf(stderr, "the dictation never reached its first sentence\n");
    if (!Grab(out + "/voice-dictation.png")) return 1;
    window.Desktop().RouteCommand(32774);

    // An English dialogue (开始对话): the opening said in the log, the learner's choices
    // beside it. Without a sound server the recogniser says it cannot listen.
    window.Desktop().RouteCommand(32996);
    QTest::qWait(1500);
    if (!Grab(out + "/voice-dialogue.png")) return 1;
    window.Desktop().RouteCommand(32996);

    // 口算 in the reading view: the question asked, its second copy selected. Without a sound
    // server the drill says it cannot listen instead.
    window.Ribbon().ActivateCategory(QStringLiteral("阅读"));
    window.Desktop().RouteCommand(32997);
    QTest::qWait(1500);
    if (!Grab(out + "/reading-drill.png")) return 1;
    window.Desktop().RouteCommand(32997);

    // The learning pane: the sample lesson's characters from 提取汉字, then 学习 opens on the
    // first character's card. Its strokes come every 700 ms after the card, its components
    // light every second.
    QFile sample(QStringLiteral(SZT_SAMPLE_LESSON));
    if (!sample.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", SZT_SAMPLE_LESSON);
        return 1;
    }
    window.Ribbon().ActivateCategory(QStringLiteral("目录"));
    window.LessonTextBox().SetText(szt::ToGbk(QString::fromUtf8(sample.readAll())));
    window.Desktop().RouteCommand(32937);  // 提取汉字
    window.Ribbon().ActivateCategory(QStringLiteral("学习"));
    QTest::qWait(3700);  // the related-words page loads
    szt::QtMovieHost& strokes = window.Learning().StrokeMovie();
    szt::QtMovieHost& components = window.Learning().ComponentMovie();
    // Strokes 0–2 drawn and a later one on its way (a stroke every 700 ms).
    if (!WaitFor([&] { return HalfDrawn(strokes, 3); }, 8000)) std::fprintf(stderr, "no half-drawn stroke\n");
    if (!Grab(out + "/learning-pane.png", 10)) return 1;

    // A click on 的 shows its card: words of its components and of the characters that
    // share its sound component, and its components (白, 勺) lit in turn.
    QTreeWidget* list = window.Learning().List().Tree();
    const auto found = list->findItems(QStringLiteral("的"), Qt::MatchExactly, 1);
    if (found.isEmpty()) return 0;
    list->scrollToItem(found.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
    QTest::qWait(2500);
    if (!WaitFor([&] { return HalfDrawn(strokes) && Lit(components); }, 5000))
        std::fprintf(stderr, "no half-drawn stroke with a lit component\n");
    if (!Grab(out + "/learning-pane-second-card.png", 10)) return 1;

    // 整字 over the same characters: the first two strokes typed on the keypad, the third
    // wrong, so the movie, the question page, the palette and the score all show.
    window.Ribbon().ActivateCategory(QStringLiteral("练习"));
    window.Desktop().RouteCommand(32918);  // 整字
    QTest::qWait(2500);  // the question page and the palette load
    szt::ExercisePaneWidget& exercise = window.Exercise();
    auto typeCode = [&](const char* digits) {
        for (const char* d = digits; *d; ++d)
            QTest::keyClick(&exercise, static_cast<Qt::Key>(Qt::Key_0 + (*d - '0')), Qt::KeypadModifier);
        QTest::qWait(500);
    };
    szt::StrokeNames strokeNames(window.App().Paths().Get(szt::PathId::StrokeNames));
    for (int k = 0; k < 2; ++k) typeCode(CodeOf(szt::GbkToUtf8(strokeNames.StrokeName(window.App().CurrentWord, k))));
    typeCode("842");
    if (!Grab(out + "/exercise.png", 600)) return 1;

    // 手写: the stroke pad, a stroke being drawn on it.
    window.Desktop().RouteCommand(32923);
    QTest::qWait(400);
    szt::StrokePadWindow& pad = window.StrokePad();
    pad.move(window.geometry().center() - QPoint(160, 160));
    QTest::qWait(300);
    QWidget* ink = &pad.Ink();
    QTest::mousePress(ink, Qt::LeftButton, {}, QPoint(60, 80));
    for (int i = 1; i <= 40; ++i) {
        QTest::mouseMove(ink, QPoint(60 + 5 * i, 80 + (i > 30 ? 6 * (i - 30) : 0)), 10);
    }
    if (!Grab(out + "/stroke-pad.png", 200)) return 1;
    QTest::mouseRelease(ink, Qt::LeftButton, {}, QPoint(260, 140));
    pad.close();

    // 句子: a sentence of the lesson as a row of pinyin and pictures, its first character asked.
    window.Ribbon().ActivateCategory(QStringLiteral("目录"));
    window.LessonTextBox().SetText(szt::ToGbk(QStringLiteral("小燕子穿花衣，年年春天来这里。")));
    window.Ribbon().ActivateCategory(QStringLiteral("练习"));
    window.Desktop().RouteCommand(32965);  // 句子
    QTest::qWait(3500);
    typeCode(CodeOf(szt::GbkToUtf8(strokeNames.StrokeName(window.App().CurrentWord, 0))));
    if (!Grab(out + "/sentence-exercise.png", 800)) return 1;

    // 考试 › 综合 over the sample lesson's characters: two questions answered by clicks on
    // the question page, then the rest, handed in and graded.
    window.Ribbon().ActivateCategory(QStringLiteral("目录"));
    sample.seek(0);
    window.LessonTextBox().SetText(szt::ToGbk(QString::fromUtf8(sample.readAll())));
    window.Desktop().RouteCommand(32937);  // 提取汉字
    window.Ribbon().ActivateCategory(QStringLiteral("考试"));
    QTest::qWait(500);  // the pane takes its width: the pictures are sized from the page's
    window.Desktop().RouteCommand(32958);  // 综合
    szt::CTestDlg* test = window.TestPane().Test();
    if (!test || !WaitFor([&] { return !test->Items().empty(); }, 60000)) {
        std::fprintf(stderr, "no test was generated\n");
        return 1;
    }
    QTest::qWait(1500);  // the first question page loads
    ClickLink(window.TestPane().Browser(), QStringLiteral("clickanswer:2"));
    QTest::qWait(1200);
    ClickLink(window.TestPane().Browser(), QStringLiteral("clickanswer:1"));
    if (!Grab(out + "/test-question.png", 1500)) return 1;
    for (int k = 0; !test->Submitted() && k < 1000; ++k) {
        // Mostly the right option, so the graded tree shows both colours.
        const szt::TestQuestion& q = test->Questions()[test->CurrentQuestion() - 1];
        const int option = k % 3 == 2 ? (q.correct % 4) + 1 : q.correct;
        test->OnAnswerLink("clickanswer:" + std::to_string(option));
    }
    if (!test->Submitted()) window.Desktop().RouteCommand(32967);  // 交卷
    std::printf("test score %d of %zu\n", test->Score(), test->Questions().size());
    if (!Grab(out + "/test-submitted.png", 2000)) return 1;

    // 游戏 › 词语连连看 with two-character words: one word found, a character of the next picked.
    window.Ribbon().ActivateCategory(QStringLiteral("游戏"));
    window.Desktop().RouteCommand(32971);  // 二字
    window.Desktop().RouteCommand(32969);  // 词语
    szt::CHanZiGameDlg* game = window.GamePane().Game();
    // The board takes no clicks while its pictures are still being made.
    if (!game || !WaitFor([&] { return !game->GameWords.empty() && game->PageCount > 0 && !window.App().JobRunning(); },
                          60000)) {
        std::fprintf(stderr, "no word-matching board\n");
        return 1;
    }
    QTest::qWait(1500);  // the board page loads
    auto cellOf = [&](const std::string& text, std::vector<int>& taken) {
        for (int i = game->PageBegin(); i < game->PageEnd(); ++i)
            if (game->BoardCells[i] == text && std::find(taken.begin(), taken.end(), i) == taken.end()) {
                taken.push_back(i);
                return i;
            }
        return -1;
    };
    std::vector<int> taken;
    std::vector<std::string> onPage;
    for (const std::string& w : game->GameWords) {
        std::vector<int> trial = taken;
        bool all = true;
        for (const auto& c : szt::WordCharacters(w)) all = all && cellOf(c, trial) >= 0;
        if (all) onPage.push_back(w), taken = trial;
        if (onPage.size() == 2) break;
    }
    taken.clear();
    if (!onPage.empty())
        for (const auto& c : szt::WordCharacters(onPage[0]))
            ClickLink(window.GamePane().Board(), QStringLiteral("clickhanzi:%1").arg(cellOf(c, taken)));
    if (onPage.size() > 1)
        ClickLink(window.GamePane().Board(),
                  QStringLiteral("clickhanzi:%1").arg(cellOf(szt::WordCharacters(onPage[1]).front(), taken)));
    if (!Grab(out + "/word-matching.png", 1500)) return 1;

    // 词语接龙: the chain board as it is dealt.
    window.Desktop().RouteCommand(32974);  // 开始 (词语接龙)
    QTest::qWait(500);
    WaitFor([&] { return !window.App().JobRunning(); }, 60000);
    QTest::qWait(1500);
    if (!Grab(out + "/word-chain.png", 1000)) return 1;
    return 0;
}
