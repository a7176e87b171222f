// The worksheet workspace as a teacher uses it: readings settled through the picker, notices
// that leave the panes readable, the preview of an export, printing. The Qt application of
// the test program is made in MainWindowTest.cpp.
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QPainter>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <cstdlib>
#include <filesystem>

#include "gui/DesktopLocale.h"
#include "gui/MainWindow.h"
#include "platform/headless/FakeTimerHost.h"
#include "platform/headless/HeadlessDesktop.h"
#include "testing/FixtureFolder.h"
#include "platform/qt/QtText.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

constexpr int ID_GETPINYIN_FROMHANZI = 32792;  // 注音
constexpr int ID_PYHZ_MODE = 32804;            // 看拼音写汉字

// The fixture builds a MainWindow on a fake timer host, in-memory settings and headless shell
// services, so tests move time with Advance instead of waiting. window is declared last, so it is
// destroyed before the timers, settings and shell that it points at.
class WorkspaceTest : public ::testing::Test {
protected:
    void Open(const std::string& programFolder) {
        MainWindowOptions o;
        o.programFolder = programFolder;
        o.timers = &timers;
        o.settings = &settings;
        o.shell = &shell;
        // endProcess does nothing, so a command that would end the program leaves the test process
        // running.
        o.endProcess = [](int) {};
        window = std::make_unique<MainWindow>(std::move(o));
        window->show();
        timers.Advance(1400);  // start-up stages and their notice
        // Every category is shown before the 书写 category is activated, so each test starts on the
        // writing workspace.
        window->Desktop().RouteCommand(DesktopIds::ID_SHOW_ALL_CATEGORIES);
        window->Ribbon().ActivateCategory(QStringLiteral("书写"));
    }
    /// Pane 1001 annotated into pane 1002, as 注音 does one timer tick later.
    void Annotate(const char* lesson) {
        window->Workspace().Lesson().SetText(gbk(lesson));
        window->Desktop().RouteCommand(ID_GETPINYIN_FROMHANZI);
        // Advancing 1000 ms covers the tick at which the annotation runs.
        timers.Advance(1000);
    }
    std::string List() { return window->Workspace().Annotated().GetText(); }
    /// The entry of the first unsettled `item`.
    size_t Unsettled(const char* item) {
        // Entries are scanned in order, so with a repeated item the lowest-index unsettled one is
        // returned. If there is no match, the test is marked failed and entry 0 is returned, so
        // the caller carries on with entry 0.
        const auto& entries = window->Workspace().Settler().Entries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].item == gbk(item) && entries[i].Unsettled()) return i;
        ADD_FAILURE() << "no unsettled " << item;
        return 0;
    }
    void ClickEntry(size_t entry) {
        AnnotatedListView& view = window->Workspace().AnnotatedView();
        // EntryRect is the entry's cell in view coordinates. An empty rect, as for a line break,
        // fails the assertion and returns before the click.
        const QRect cell = view.EntryRect(entry);
        ASSERT_FALSE(cell.isEmpty());
        QTest::mouseClick(&view, Qt::LeftButton, {}, cell.center());
    }

    FakeTimerHost timers;
    MemorySettingsStore settings;
    HeadlessShellServices shell;
    std::unique_ptr<MainWindow> window;
};

// 行 and 大 both start unsettled, listed with both readings joined by a star. Clicking 行 opens the
// picker with its suggestion first, marked ★. Picking the other reading rewrites only 行's entry,
// and the picker then moves on to 大.
TEST_F(WorkspaceTest, PickerSettlesTheClickedItemAndMovesOn) {
    FixtureFolder f = FixtureFolder::Standard();
    Open(f.Path());
    Annotate("春风吹，行大美。");
    // On failure, the message prints the GBK list converted to UTF-8.
    ASSERT_NE(List().find(gbk("行(xíng*háng)")), std::string::npos) << GbkToUtf8(List());
    ReadingPicker& picker = window->Workspace().Picker();
    EXPECT_FALSE(picker.isVisible());

    const size_t xing = Unsettled("行");
    const QString suggested = FromGbk(window->Workspace().Settler().Suggestions()[xing]);
    ClickEntry(xing);
    ASSERT_TRUE(picker.isVisible());
    ASSERT_EQ(picker.ReadingButtons().size(), 2u);
    EXPECT_EQ(picker.ReadingButtons()[0]->text(), suggested + QStringLiteral(" ★")) << "the suggestion first, marked";
    const QString other = picker.ReadingButtons()[1]->text();
    // The second button may hold either reading, so the test only requires it to be one of the two
    // and not the suggestion.
    EXPECT_TRUE(QStringList({QStringLiteral("xíng"), QStringLiteral("háng")}).contains(other)) << other.toStdString();
    EXPECT_NE(other, suggested);
    // The sentence label is rich text, with the item being settled in bold.
    EXPECT_TRUE(picker.Sentence()->text().contains(QStringLiteral("<b>行</b>"))) << picker.Sentence()->text().toStdString();
    EXPECT_TRUE(picker.Sentence()->text().startsWith(QStringLiteral("春风吹，"))) << "the whole sentence";
    EXPECT_TRUE(picker.Sentence()->text().endsWith(QStringLiteral("大美。")));

    picker.ReadingButtons()[1]->click();
    // The settled entry reads 行 with the one picked reading and no star, ending the entry's line.
    EXPECT_NE(List().find(gbk("行(") + ToGbk(other) + ")\n"), std::string::npos) << GbkToUtf8(List());
    EXPECT_NE(List().find(gbk("大(dà*dài)")), std::string::npos) << "only the picked item changes";
    // On to the next unsettled item, 大.
    ASSERT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.Entry(), Unsettled("大"));
    // Button 0 is the suggestion; taking it for 大 leaves no star anywhere in the list.
    picker.ReadingButtons()[0]->click();
    EXPECT_EQ(List().find('*'), std::string::npos) << GbkToUtf8(List());
    EXPECT_FALSE(picker.isVisible()) << "nothing left to settle";
    // The completion notice shows only after another 100 ms of fake time.
    timers.Advance(100);
    EXPECT_EQ(window->Notices().Text(), QStringLiteral("多音字的读音已全部确定。"));
}

// With 行, 了, 和 and 大 unsettled, the first Next goes to 了. The three more Nexts bring the picker
// back to 行, so Next steps through the unsettled items in order and wraps.
TEST_F(WorkspaceTest, NextAndAcceptAllLeaveNoStar) {
    FixtureFolder f = FixtureFolder::Standard();
    Open(f.Path());
    Annotate("行了和大。");
    const size_t first = Unsettled("行");
    ClickEntry(first);
    ReadingPicker& picker = window->Workspace().Picker();
    ASSERT_TRUE(picker.isVisible());
    picker.NextButton()->click();
    EXPECT_EQ(picker.Entry(), Unsettled("了"));
    picker.NextButton()->click();
    picker.NextButton()->click();
    picker.NextButton()->click();
    EXPECT_EQ(picker.Entry(), first) << "wraps round";

    const size_t he = Unsettled("和");
    // The suggestion is a GBK string and is matched as it is against the GBK list.
    const std::string suggestion = window->Workspace().Settler().Suggestions()[he];
    // Accept all settles every remaining item with its suggestion and closes the picker.
    picker.AcceptAllButton()->click();
    EXPECT_EQ(List().find('*'), std::string::npos) << GbkToUtf8(List());
    EXPECT_NE(List().find(gbk("和(") + suggestion + ")"), std::string::npos) << "its suggestion";
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(window->Workspace().Settler().UnsettledCount(), 0u);
}

// 春天, a line break and 风吹 give five entries, with the break stored as item "#" at index 2.
TEST_F(WorkspaceTest, ListShowsCharactersWithReadingsAndBreaksLines) {
    FixtureFolder f = FixtureFolder::Standard();
    Open(f.Path());
    Annotate("春天\n风吹");
    const auto& entries = window->Workspace().Settler().Entries();
    ASSERT_EQ(entries.size(), 5u);
    ASSERT_EQ(entries[2].item, "#");
    AnnotatedListView& view = window->Workspace().AnnotatedView();
    EXPECT_TRUE(view.EntryRect(2).isEmpty()) << "a line break is drawn as a break, not as #(#)";
    EXPECT_GT(view.EntryRect(3).top(), view.EntryRect(1).top()) << "风 starts a new row";
    // 风 has the same left edge as 春, so the new row starts at the margin.
    EXPECT_EQ(view.EntryRect(3).left(), view.EntryRect(0).left());
    EXPECT_FALSE(window->Workspace().Picker().isVisible());
    // 春 has no star to settle, so clicking it opens no picker.
    ClickEntry(0);
    EXPECT_FALSE(window->Workspace().Picker().isVisible()) << "a settled item opens nothing";
}

// Offscreen runs have no compositor. The notice therefore appears as a red toast inside the window
// and is also written to the status bar pane, which keeps it after the toast hides.
TEST_F(WorkspaceTest, WithoutCompositorNoticesAreAToastAndStayInTheStatusBar) {
    FixtureFolder f = FixtureFolder::Standard();
    Open(f.Path());
    ASSERT_FALSE(window->Notices().Composited()) << "offscreen has no compositor";
    timers.Advance(3000);
    window->App().PostNotice(1, gbk("请先导入文本！"), 2);
    timers.Advance(100);
    QtNoticeToast& toast = window->Toast();
    EXPECT_TRUE(toast.isVisible());
    EXPECT_FALSE(window->Subtitle().isVisible()) << "no opaque strip over the desktop";
    EXPECT_EQ(toast.Text(), QStringLiteral("请先导入文本！"));
    EXPECT_EQ(toast.TextColor(), QColor(255, 0, 0));
    // Inside the window's bottom edge, far smaller than the panes above it.
    EXPECT_EQ(toast.parentWidget(), window.get());
    EXPECT_GT(toast.geometry().top(), window->height() / 2);
    EXPECT_LE(toast.geometry().bottom(), window->statusBar()->geometry().top());
    EXPECT_LT(toast.height(), 60);
    EXPECT_EQ(window->NoticePane()->text(), QStringLiteral("请先导入文本！"));
    // After 2000 ms more of fake time the toast is gone.
    timers.Advance(2000);
    EXPECT_FALSE(toast.isVisible());
    EXPECT_EQ(window->NoticePane()->text(), QStringLiteral("请先导入文本！")) << "the status bar keeps it";
}

// This test builds its own MainWindow with composited set instead of calling Open, since the
// option has to be given at construction. The start-up notice then shows in the subtitle window,
// not the toast, and still reaches the status bar.
TEST_F(WorkspaceTest, WithCompositorTheSubtitleWindowShowsNotices) {
    FixtureFolder f = FixtureFolder::Standard();
    MainWindowOptions o;
    o.programFolder = f.Path();
    o.timers = &timers;
    o.settings = &settings;
    o.shell = &shell;
    o.endProcess = [](int) {};
    o.composited = true;
    // A local window is destroyed at the end of the test body, before the fixture's timers,
    // settings and shell.
    MainWindow composited(std::move(o));
    composited.show();
    timers.Advance(1400);
    EXPECT_TRUE(composited.Subtitle().isVisible());
    EXPECT_EQ(composited.Subtitle().Text(), QStringLiteral("软件启动完成。"));
    EXPECT_FALSE(composited.Toast().isVisible());
    EXPECT_EQ(composited.NoticePane()->text(), QStringLiteral("软件启动完成。"));
}

// Printing prefers the PDF shown in the preview. With none shown it prints the reading view, and
// with an empty reading view it prints nothing and reports false.
TEST_F(WorkspaceTest, PrintingTakesThePdfInFrontElseTheReadingView) {
    FixtureFolder f = FixtureFolder::Standard();
    Open(f.Path());
    QTemporaryDir dir;
    // A two-page sheet to preview.
    const QString sheet = dir.filePath(QStringLiteral("sheet.pdf"));
    {
        // The writer and painter live in their own block, so the painter ends before the writer
        // and the file is complete before anything loads it.
        QPdfWriter writer(sheet);
        QPainter p(&writer);
        QFont big = p.font();
        // A 400-pixel font makes the first page's text large enough to show as dark pixels in the
        // preview.
        big.setPixelSize(400);
        p.setFont(big);
        p.drawText(300, 1000, QStringLiteral("第一页"));
        writer.newPage();
        p.drawText(100, 100, QStringLiteral("第二页"));
    }
    // Counts the pages of a written PDF by loading it with QPdfDocument.
    auto pagesOf = [](const QString& path) {
        QPdfDocument d;
        d.load(path);
        return d.pageCount();
    };
    PrintCommands& printing = window->Printing();
    QPrinter printer(QPrinter::ScreenResolution);
    // Output goes to PDF files in the temporary folder, so each print can be checked by counting
    // its pages.
    printer.setOutputFormat(QPrinter::PdfFormat);

    // Nothing shown and an empty reading view: nothing to print.
    window->Ribbon().ActivateCategory(QStringLiteral("阅读"));
    EXPECT_FALSE(printing.PrintsPdf());
    EXPECT_FALSE(printing.PrintTo(printer));
    window->ReadingView()->setPlainText(QStringLiteral("春天来了"));
    const QString reading = dir.filePath(QStringLiteral("reading.pdf"));
    printer.setOutputFileName(reading);
    // With text in the reading view, printing succeeds and gives a one-page PDF.
    EXPECT_TRUE(printing.PrintTo(printer));
    EXPECT_EQ(pagesOf(reading), 1);

    window->Ribbon().ActivateCategory(QStringLiteral("书写"));
    // Showing the sheet in the preview makes printing take the PDF instead of the reading view.
    window->Workspace().Preview().ShowItem(sheet.toStdString());
    EXPECT_TRUE(window->Workspace().PreviewShown());
    // The first page is drawn at once, before the event loop runs again: its text shows as
    // dark pixels on the white sheet.
    PdfPages* pages = window->Workspace().Preview().View();
    ASSERT_GE(pages->DrawnPages(), 1);
    auto darkPixels = [&] {
        const QImage shot = pages->Page(0)->pixmap().toImage();
        int dark = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) dark += qGray(shot.pixel(x, y)) < 100;
        return dark;
    };
    EXPECT_GT(darkPixels(), 0) << "the first page is drawn";
    EXPECT_EQ(pages->Page(0)->width(), pages->viewport()->width() - 16) << "fitted to the width";
    // qWait spends 50 ms of real time running the event loop, which draws the second page; the
    // fake timers play no part in it.
    QTest::qWait(50);
    EXPECT_EQ(pages->DrawnPages(), 2) << "the second follows";
    EXPECT_TRUE(printing.PrintsPdf());
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(printed);
    EXPECT_TRUE(printing.PrintTo(printer));
    // The printed PDF has the sheet's two pages, not the reading view's single page.
    EXPECT_EQ(pagesOf(printed), 2) << "every page of the sheet";

    // 打开 and 打开文件夹 hand the file to the desktop.
    window->Workspace().Preview().OpenButton()->click();
    // The headless shell records each opened path, so exactly the one sheet must have been handed
    // over.
    EXPECT_EQ(shell.opened, (std::vector<std::string>{sheet.toStdString()}));
}

// The status pane shows 第n行/共m行, read with a 100 ms advance after each change. With no text, both
// numbers show as 000.
TEST_F(WorkspaceTest, LessonTextBoxTellsItsLinesInTheStatusBar) {
    FixtureFolder f = FixtureFolder::Standard();
    Open(f.Path());
    window->Ribbon().ActivateCategory(QStringLiteral("目录"));
    timers.Advance(100);
    EXPECT_EQ(window->StatusPane()->text(), QStringLiteral("第000行/共000行"));
    window->LessonTextBox().SetText(gbk("春天\n来了\n风吹"));
    timers.Advance(100);
    EXPECT_EQ(window->StatusPane()->text(), QStringLiteral("第1行/共3行"));
    QTextEdit* edit = window->LessonTextBox().Edit();
    for (int line : {0, 2}) {
        // The caret rectangle at the start of block 0 or block 2 gives a point on that line.
        // Clicking it shows the same number, so the shown line counts from 0 while the total stays
        // 3.
        const QRect at = edit->cursorRect(QTextCursor(edit->document()->findBlockByNumber(line)));
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, at.center());
        timers.Advance(100);
        EXPECT_EQ(window->StatusPane()->text(), QStringLiteral("第%1行/共3行").arg(line)) << "the line under the mouse, from 0";
    }
    // A point 5 pixels above the viewport's bottom lies below the last of the three short lines,
    // and there the pane shows 3, the line count.
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(10, edit->viewport()->height() - 5));
    timers.Advance(100);
    EXPECT_EQ(window->StatusPane()->text(), QStringLiteral("第3行/共3行")) << "below the last line: the count";
}

// The whole road on the real reference data: annotate, settle with the picker, export,
// and the sheet appears in the preview.
TEST_F(WorkspaceTest, ExportAfterSettlingShowsTheSheetInThePreview) {
    // SZT_BUILD_DIR names the build whose app folder holds the reference data. Without it, or
    // without the data, the converter or /usr/bin/chromium, the test is skipped rather than
    // failed.
    const char* build = std::getenv("SZT_BUILD_DIR");
    const std::filesystem::path app = build ? std::filesystem::path(build) / "app" : std::filesystem::path();
    if (app.empty() || !std::filesystem::exists(app / "AppData/Common/HanZiInfo.data") ||
        !std::filesystem::exists(app / "AppData/Tools/wkhtmltopdf") || !std::filesystem::exists("/usr/bin/chromium"))
        GTEST_SKIP() << "no reference data, converter or Chromium in this build";
    // A program folder of its own over the build's data, so the export lands in the test's folder.
    QTemporaryDir home;
    const std::filesystem::path root = home.path().toStdString();
    std::filesystem::create_directories(root / "AppData");
    // Common, Resource and Tools are symlinked from the build so that the real data is used. The
    // rest of the program folder, where the export is written, stays inside the temporary folder.
    for (const char* part : {"Common", "Resource", "Tools"})
        std::filesystem::create_directory_symlink(app / "AppData" / part, root / "AppData" / part);
    Open(root.string() + "/");
    Annotate("我的书包是新的。");
    // 的 has to be unsettled here, or clicking it would not open the picker.
    ASSERT_NE(List().find('*'), std::string::npos) << "的 is unsettled";
    ClickEntry(Unsettled("的"));
    ReadingPicker& picker = window->Workspace().Picker();
    ASSERT_TRUE(picker.isVisible());
    picker.AcceptAllButton()->click();
    ASSERT_EQ(List().find('*'), std::string::npos) << GbkToUtf8(List());

    window->Workspace().Title().SetText(gbk("书包"));
    // The export command is routed here. The export is waited for below by fake time and real time
    // together.
    window->Desktop().RouteCommand(ID_PYHZ_MODE);
    ExportPreview& preview = window->Workspace().Preview();
    // The loop advances 100 ms of fake time with a 100 ms real wait each round, up to 120000 ms:
    // at most 1200 rounds, about two minutes of real time, before the assertion fails.
    for (int waited = 0; !preview.HasDocument() && waited < 120000; waited += 100) {
        timers.Advance(100);
        QTest::qWait(100);
    }
    ASSERT_TRUE(preview.HasDocument()) << "no preview after the export";
    // The file name joins the title 书包 and 看拼音写汉字 with an underscore, under ExportFileFolder in
    // the program folder.
    const std::filesystem::path pdf = root / "ExportFileFolder" / "书包_看拼音写汉字.pdf";
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(preview.Path().toStdString(), pdf.string());
    EXPECT_TRUE(window->Workspace().PreviewShown());
    EXPECT_TRUE(preview.View()->isVisible());
    ASSERT_GE(preview.View()->DrawnPages(), 1);
    // The page is there to see: not blank.
    const QImage page = preview.View()->Page(0)->pixmap().toImage();
    ASSERT_FALSE(page.isNull());
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(dark, 50);
}

}  // namespace
}  // namespace szt

namespace szt {
namespace {

// Checks that the installed Qt translations make a QTextEdit's standard context menu Chinese: with
// text selected, the menu holds 复制.
TEST(DesktopLocaleTest, StandardMenusSpeakChinese) {
    ASSERT_TRUE(InstallQtTranslations(*QCoreApplication::instance())) << "qt6-translations-l10n is installed";
    QTextEdit edit;
    edit.setPlainText(QStringLiteral("春天"));
    edit.selectAll();
    // createStandardContextMenu gives ownership of the menu to the caller, so the unique_ptr
    // deletes it.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (QAction* a : menu->actions()) texts << a->text();
    EXPECT_TRUE(texts.join(QLatin1Char('|')).contains(QStringLiteral("复制"))) << texts.join(QLatin1Char('|')).toStdString();
}

}  // namespace
}  // namespace szt
