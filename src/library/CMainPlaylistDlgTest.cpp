/*
 * Drives the catalogue pane through a headless platform and frame over a fixture folder with a
 * small built-in library. It checks what reaches the text boxes, the notice line and the app's
 * state. Text goes in and out through GBK conversions, and notices are read after advancing the
 * fake timers.
 */
#include "library/CMainPlaylistDlg.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "compose/RegisterCommands.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "store/UserWordStore.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

using Names = std::vector<std::string>;

class CMainPlaylistDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Three built-in rows: a poem padded with spaces, an outline text of one character between
        // line breaks, and an outline text of several characters.
        f.ExecSql("AppData/Common/MainText.data",
                  "create table tablename(strkeyword text, strcontent text, displayno integer);"
                  "insert into tablename values('古诗词+唐诗+静夜思', '  床前明月光\n疑是地上霜  ', 1);"
                  "insert into tablename values('大纲要求会写汉字+一年级', '\n来\n', 2);"
                  "insert into tablename values('大纲要求会写汉字+说明', '会写的字', 3);");
        app.LoadReferenceLists();
        // The pane comes from the full command registration, so frame.OnCommand reaches its
        // handlers.
        pane = &RegisterCommands(frame).catalogue;
        frame.Start();
    }
    std::string Shown() {
        // Posted notices appear on the subtitle only after the fake timers run.
        platform.timers.Advance(100);
        return GbkToUtf8(platform.subtitle.Text());
    }
    std::string U(const HeadlessTextBox& box) { return GbkToUtf8(box.GetText()); }

    FixtureFolder f = FixtureFolder::Standard();
    HeadlessPlatform platform;
    CKadoHanZiApp app{f.Path()};
    CMainFrame frame{app, platform.Services()};
    CMainPlaylistDlg* pane = nullptr;
};

TEST_F(CMainPlaylistDlgTest, SelectingATextShowsItInTheTitleTextAndWorksheetTitleBoxes) {
    EXPECT_EQ(pane->Roots(), (Names{gbk("用户资料库"), gbk("大纲要求会写汉字"), gbk("古诗词"), gbk("用户数据")}));
    pane->Select(gbk("古诗词+唐诗+静夜思"));
    EXPECT_EQ(U(platform.catalogueTitle), "古诗词+唐诗+静夜思");
    // The padding stored in the row no longer appears in the lesson box.
    EXPECT_EQ(U(platform.lessonTextBox), "床前明月光\n疑是地上霜");
    EXPECT_EQ(U(platform.worksheetTitle), "静夜思");
    EXPECT_EQ(GbkToUtf8(app.LessonText), "床前明月光\n疑是地上霜") << "the lesson the tools work on";
}

TEST_F(CMainPlaylistDlgTest, SaveFromTheTitleAndTextBoxesThenSearchAndDelete) {
    std::string saved;
    pane->onSaved = [&](const std::string& key) { saved = key; };
    platform.catalogueTitle.SetText(gbk("我的课文+春天"));
    platform.lessonTextBox.SetText(gbk("春天来了\n\n小草绿了"));
    ASSERT_TRUE(frame.OnCommand(CommandIds::ID_HZLIST_SAVEHZ));
    EXPECT_EQ(Shown(), "保存成功！");
    // The saved key gains the user library root in front of the typed title.
    EXPECT_EQ(GbkToUtf8(saved), "用户资料库+我的课文+春天") << "the tree opens at the saved text";
    pane->Select(saved);
    // The blank line typed between the two lines is not kept.
    EXPECT_EQ(U(platform.lessonTextBox), "春天来了\n小草绿了");

    // Spaces around and between the keywords are ignored, and both keywords match the one saved
    // text.
    platform.catalogueKeywords.SetText(gbk(" 春天  课文 "));
    auto found = pane->Search();
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ(GbkToUtf8((*found)[0].name), "我的课文+春天");
    platform.catalogueKeywords.SetText(gbk("秋天"));
    EXPECT_FALSE(pane->Search());
    EXPECT_EQ(Shown(), "没有检索到数据！");
    platform.catalogueKeywords.SetText(" ");
    EXPECT_FALSE(pane->Search());
    EXPECT_EQ(Shown(), "请输入关键字！");

    pane->Select(gbk("用户资料库+我的课文"));
    // The delete command acts on the selected folder and removes the text below it too, leaving
    // the user library empty.
    ASSERT_TRUE(frame.OnCommand(CommandIds::ID_PST_DELETE));
    EXPECT_EQ(Shown(), "删除成功！");
    EXPECT_EQ(pane->Children(gbk("用户资料库")), std::vector<LibraryChild>{});
    EXPECT_FALSE(pane->Delete(gbk("古诗词+唐诗+静夜思")));
    EXPECT_EQ(Shown(), "删除失败！");
}

TEST_F(CMainPlaylistDlgTest, SavingWithoutTitleOrTextSaysWhatIsMissing) {
    // A title of only "+" and spaces counts as empty, and so does text made only of whitespace.
    struct Case {
        const char *title, *text, *notice;
    } cases[] = {
        {"", "正文", "请给文档添加标题！"},
        {"+ +", "正文", "请给文档添加标题！"},
        {"标题", " \n\t ", "请给文档添加内容！"},
    };
    for (const auto& c : cases) {
        platform.catalogueTitle.SetText(gbk(c.title));
        platform.lessonTextBox.SetText(gbk(c.text));
        frame.OnCommand(CommandIds::ID_HZLIST_SAVEHZ);
        EXPECT_EQ(Shown(), c.notice) << c.title;
        // Lets the five-second notice expire, so the next case's notice is the one shown.
        platform.timers.Advance(6000);
    }
    // Overwriting the user text store with 4096 junk bytes makes the save fail; the notice starts
    // with 保存失败！ followed by the store's error.
    f.WriteBytes("AppData/UserData/UserTxtDbFile.data", std::string(4096, 'x'));
    platform.catalogueTitle.SetText(gbk("标题"));
    platform.lessonTextBox.SetText(gbk("正文"));
    frame.OnCommand(CommandIds::ID_HZLIST_SAVEHZ);
    EXPECT_EQ(Shown().rfind("保存失败！", 0), 0u) << Shown();
}

TEST_F(CMainPlaylistDlgTest, UserDataShowsTheStudyListsAndAnOutlineCharacterSetsTheOutline) {
    UserWordStore words(app.Paths());
    words.SaveUnknownWord(gbk("春"));
    words.RecordStudied(gbk("天"));
    EXPECT_EQ(pane->Children(gbk("用户数据")),
              (std::vector<LibraryChild>{{gbk("已学汉字"), false}, {gbk("未掌握汉字"), false}}));
    pane->Select(gbk("用户数据+已学汉字"));
    // 春 was only saved as unknown, yet the studied list shows it before 天.
    EXPECT_EQ(U(platform.lessonTextBox), "春\n天\n");
    pane->Select(gbk("用户数据+未掌握汉字"));
    EXPECT_EQ(U(platform.lessonTextBox), "春\n");

    pane->Select(gbk("大纲要求会写汉字+说明"));
    EXPECT_TRUE(app.KnownChars.empty()) << "more than one character sets nothing";
    pane->Select(gbk("大纲要求会写汉字+一年级"));
    EXPECT_EQ(Shown(), "成功设定用户的大纲要求会写汉字!");
    Names outline = app.KnownChars;
    std::sort(outline.begin(), outline.end());
    Names expected{gbk("天"), gbk("了"), gbk("大"), gbk("来"), gbk("风")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(outline, expected) << "every character up to the level of 来 (2)";
    // Each of the five characters takes two GBK bytes plus a newline, 15 bytes in all.
    EXPECT_EQ(app.OutlineText.size(), 5u * 3) << "one per line";
}

TEST_F(CMainPlaylistDlgTest, OutlineCharactersOpensTheOutlineEntryAndClipboardShowsTheWorkspace) {
    std::string opened;
    pane->onOpen = [&](const std::string& path) { opened = path; };
    frame.OnCommand(CommandIds::ID_HANZI_OUTLINE);
    EXPECT_EQ(GbkToUtf8(opened), "大纲要求会写汉字");

    platform.clipboard.SetText(gbk("春天"));
    app.PaneMode = 3;
    // With 春天 on the clipboard, the command switches PaneMode from 3 to 1 and puts the text in the
    // worksheet lesson box.
    frame.OnCommand(CommandIds::ID_PINYIN_TRAINING);
    EXPECT_EQ(app.PaneMode, 1);
    EXPECT_EQ(U(platform.worksheetLesson), "春天");
}

TEST_F(CMainPlaylistDlgTest, TheUnknownWordBookImportsInTheBackgroundAndShowsItselfAgain) {
    const std::string book = gbk("用户数据+未掌握汉字");
    ASSERT_TRUE(CMainPlaylistDlg::IsUnknownWordBook(book));
    EXPECT_FALSE(CMainPlaylistDlg::IsUnknownWordBook(gbk("用户数据+已学汉字")));
    pane->Select(book);
    EXPECT_EQ(U(platform.lessonTextBox), "");
    pane->ImportUnknownWords(gbk("春\r\n 天 \n\n春\n"));
    // Waiting for the job and then advancing 200 ms fires the watch timer once. The duplicate 春,
    // the blank line and the padding are gone from the book on show.
    app.WaitForJob();
    platform.timers.Advance(200);
    EXPECT_EQ(U(platform.lessonTextBox), "春\n天\n") << "the book on show once the import is done";

    pane->ExportUnknownWords(f.Abs("book.txt"));
    EXPECT_NE(Shown().find("已导出到"), std::string::npos);
    pane->ClearUnknownWords();
    EXPECT_EQ(U(platform.lessonTextBox), "");
    // Text with no entries posts a notice and starts no import.
    pane->ImportUnknownWords(" \n");
    EXPECT_EQ(Shown(), "文件里没有可以导入的字词。");
}

}  // namespace
}  // namespace szt
