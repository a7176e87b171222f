/*
 * Tests the Qt adapters on an offscreen QApplication. Covered are the text box's byte positions,
 * highlighting, caret and scrolling; the reading view's lit sentence, clicks, hidden lines,
 * margins and centring; timers by id; subtitle drawing; and the quoting of the desktop entry. A
 * global environment creates the single application before any test runs. Positions are counted in
 * GBK bytes, two for each Chinese character and one for a line break.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextFrame>
#include <QScrollBar>
#include <QTextEdit>
#include <QThread>

#include "platform/qt/QtReadingView.h"
#include "platform/qt/QtShellServices.h"
#include "platform/qt/QtSubtitleWindow.h"
#include "platform/qt/QtTextBox.h"
#include "platform/qt/QtTimerHost.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // never on the user's display
        // argc and argv are static because QApplication needs them to stay valid for its whole
        // life. The application is never deleted and lives until the process ends.
        static int argc = 1;
        static char name[] = "szt_platform_qt_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
};
// Registering during static initialisation puts the environment in place before the tests run.
const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

TEST(QtTextBoxTest, GbkTextAndBytePositions) {
    QTextEdit edit;
    QtTextBox box(&edit);
    int changes = 0;
    box.OnChanged([&] { ++changes; });
    box.SetText(gbk("春风吹，\n小草绿"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("春风吹，\n小草绿"));
    EXPECT_EQ(box.GetText(), gbk("春风吹，\n小草绿"));
    EXPECT_EQ(box.LineCount(), 2u);

    // Start 2 and length 4, in bytes: the two characters after 春.
    box.Highlight(2, 4, 0xFF9912);  // 风吹
    EXPECT_EQ(changes, 1) << "a highlight is not a text change";
    QTextCursor c(edit.document());
    c.setPosition(2);  // the format before position 2: 吹
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(255, 153, 18));
    c.setPosition(1);
    EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold) << "春 stays as it was";

    box.SetCaret(9);  // after "春风吹，\n": four characters of two bytes and a line break
    EXPECT_EQ(edit.textCursor().position(), 5);
    QTextCursor s = edit.textCursor();
    // Qt positions 3 … 7 span four characters, which come back as their GBK bytes.
    s.setPosition(3);
    s.setPosition(7, QTextCursor::KeepAnchor);
    edit.setTextCursor(s);
    EXPECT_EQ(box.SelectedText(), gbk("，\n小草"));

    // Inserting at the caret keeps a shown selection's text and goes where the caret is.
    box.SetText(gbk("一\n二\n"));
    // Start 3 is after 一 (two bytes) and its line break (one byte), and length 2 covers 二.
    box.Select(3, 2);  // 二
    box.InsertAtCaret(gbk("三\n"));
    // 三 and its line break land after the selected 二, which stays, and the old line break moves
    // down.
    EXPECT_EQ(box.GetText(), gbk("一\n二三\n\n"));
    box.SetCaret(box.GetText().size());
    box.InsertAtCaret(gbk("四\n"));
    EXPECT_EQ(box.GetText(), gbk("一\n二三\n\n四\n"));
}

TEST(QtTextBoxTest, ScrollingGoesByLinesOfTheText) {
    QTextEdit edit;
    edit.resize(300, 100);
    QtTextBox box(&edit);
    std::string text;
    for (int i = 0; i < 60; ++i) text += "line " + std::to_string(i) + "\n";
    box.SetText(text);
    edit.show();
    QApplication::processEvents();
    QScrollBar* bar = edit.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // One line's spacing in the document's default font. The checks below allow one line of error
    // either way.
    const int line = QFontMetrics(edit.document()->defaultFont()).lineSpacing();
    box.ScrollLines(5);
    EXPECT_NEAR(bar->value(), 5 * line, line);
    box.ScrollLines(-2);
    EXPECT_NEAR(bar->value(), 3 * line, line);
    // A large negative count stops at the top rather than going below zero.
    box.ScrollLines(-50);
    EXPECT_EQ(bar->value(), 0);
}

TEST(QtReadingViewTest, LightClickHiddenLinesMarginsAndCentring) {
    QtReadingView view;
    QtTextBox box(&view);
    view.resize(400, 300);
    view.show();
    box.SetText(gbk("春天来了。\nchūn tiān\n花儿开了。"));
    const std::string text = box.GetText();

    // The light is a view of its own: the text and the caret stay.
    view.LightRange(text.find(gbk("花")), gbk("花儿开了。").size());
    ASSERT_EQ(view.extraSelections().size(), 1);
    EXPECT_EQ(view.extraSelections()[0].cursor.selectedText(), QStringLiteral("花儿开了。"));
    EXPECT_EQ(view.CaretPosition(), 0u);
    EXPECT_EQ(box.GetText(), text);
    view.LightRange(0, 0);
    EXPECT_TRUE(view.extraSelections().isEmpty());
    box.SetCaret(text.find(gbk("来")));
    EXPECT_EQ(view.CaretPosition(), text.find(gbk("来")));

    // A click on either half of a character names that character, in bytes.
    std::vector<size_t> clicks;
    view.OnClicked([&](size_t at) { clicks.push_back(at); });
    QTextCursor c(view.document());
    c.setPosition(1);  // after 春
    const QRect before = view.cursorRect(c);
    c.setPosition(2);  // after 天
    const QRect after = view.cursorRect(c);
    // One click lands just right of the slot before 天 and one just left of the slot after it, both
    // at the height of the first line.
    for (int x : {before.left() + 2, after.left() - 2})
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(x, before.center().y()));
    EXPECT_EQ(clicks, (std::vector<size_t>{2, 2})) << "天 is bytes 2 and 3";

    bool changed = false;
    box.OnChanged([&] { changed = true; });
    view.SetHiddenLines({1});
    EXPECT_TRUE(view.document()->findBlockByNumber(0).isVisible());
    EXPECT_FALSE(view.document()->findBlockByNumber(1).isVisible());
    view.SetHiddenLines({});
    EXPECT_TRUE(view.document()->findBlockByNumber(1).isVisible());
    view.SetMargins(120);
    EXPECT_EQ(view.document()->rootFrame()->frameFormat().leftMargin(), 120);
    EXPECT_EQ(view.document()->rootFrame()->frameFormat().rightMargin(), 120);
    view.SetCentered(true);
    EXPECT_EQ(view.document()->findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_FALSE(changed) << "showing lines, margins and centring are no change of the text";
    box.SetText(gbk("秋天"));
    // The box's SetText fires textChanged, and the view's handler for that signal reapplies the
    // stored margins.
    EXPECT_EQ(view.document()->rootFrame()->frameFormat().leftMargin(), 120) << "a new text keeps the margins";
    EXPECT_EQ(view.document()->defaultTextOption().alignment(), Qt::AlignHCenter);
}

TEST(QtTimerHostTest, TimersByIdRestartAndStop) {
    QtTimerHost timers;
    std::vector<int> fired;
    timers.OnTimer([&](int id) {
        fired.push_back(id);
        timers.KillTimer(id);  // a "once" stage stops its own timer
    });
    timers.SetTimer(1001, 10);
    EXPECT_TRUE(timers.IsArmed(1001));
    QCoreApplication::processEvents();
    // Waits up to 50 rounds of 5 ms for the 10 ms timer, stopping as soon as it fires.
    for (int i = 0; i < 50 && fired.empty(); ++i) {
        QThread::msleep(5);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(fired, std::vector<int>{1001});
    EXPECT_FALSE(timers.IsArmed(1001));
}

// Compares only the RGB bits and ignores alpha.
bool HasColor(const QImage& image, QRgb color) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) return true;
    return false;
}

TEST(QtSubtitleWindowTest, BoxAndHighlightDrawing) {
    QtSubtitleWindow w;
    w.resize(400, 150);
    w.Look().family = QString();  // any installed family
    w.Look().pixelSize = 60;
    w.Look().fill = w.Look().highlightFill = SubtitleLook::Solid;
    w.Look().fill1 = 0xFF00CD00;
    w.Look().highlight1 = 0xFFFF0000;
    w.Look().shadow = 0;
    w.Look().outline = w.Look().highlightOutline = 0;  // no pen: only the fills show
    w.SetText(QStringLiteral("国国"), 0);
    const QRectF box = w.TextBox(w.size());
    // In a 400-wide window, the centred text box has its centre at x 200, within one pixel.
    EXPECT_NEAR(box.center().x(), 200, 1) << "centred";

    auto draw = [&] {
        QImage image(w.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        w.render(&image);
        return image;
    };
    QImage plain = draw();
    EXPECT_TRUE(HasColor(plain, 0x00CD00));
    EXPECT_FALSE(HasColor(plain, 0xFF0000)) << "highlight 0 draws only the normal style";
    w.SetText(QStringLiteral("国国"), 150);
    QImage full = draw();
    EXPECT_TRUE(HasColor(full, 0xFF0000));
    EXPECT_FALSE(HasColor(full, 0x00CD00)) << "100 (clamped) covers the whole text";

    // Forty copies of one character overflow the window, so the box spans the window's full width
    // from x 0.
    w.SetText(QString(40, QChar(0x56FD)), 0);  // wider than the window
    const QRectF wide = w.TextBox(w.size());
    EXPECT_EQ(wide.left(), 0);
    EXPECT_EQ(wide.width(), 400);
}

TEST(DesktopEntryTest, ExecIsQuotedSoNoPathCharacterChangesWhatRuns) {
    // The expected Exec line puts the whole path in double quotes. It escapes the dollar sign,
    // double quote, backquote and backslash twice with backslashes, and it doubles the percent
    // sign.
    const std::string text = DesktopEntryText("识字帖", "/opt/my $dir/a\"b`c\\d%e/shizitie", "/opt/my $dir/");
    EXPECT_NE(text.find("\nExec=\"/opt/my \\\\$dir/a\\\\\"b\\\\`c\\\\\\\\d%%e/shizitie\"\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\nName=识字帖\n"), std::string::npos);
    QtShellServices shell;
    EXPECT_FALSE(shell.CreateDesktopShortcut("x\nExec=rm", "/bin/true", "/")) << "a line break would add a key";
}

}  // namespace
}  // namespace szt
