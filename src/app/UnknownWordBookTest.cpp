/*
 * Tests the unknown-word book of CKadoHanZiApp on a fresh fixture folder. The cases are a
 * background import followed by a sorted export and a clear, a note read from the store's second
 * column, and a store file that is not a database. Notice and Listed convert GBK results to UTF-8,
 * so expectations can be written as plain text. Listed rereads the book from its store before
 * returning it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/CKadoHanZiApp.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

class UnknownWordBookTest : public ::testing::Test {
protected:
    std::string Notice() {
        // An empty string stands for "no waiting notice", so a missing notice fails the comparison
        // just as a wrong one does.
        auto n = app.Notices().TakeNotice();
        return n ? GbkToUtf8(n->text) : std::string();
    }
    std::vector<std::string> Listed() {
        // A failed reread is recorded as a test failure, but the list is still returned so the
        // comparison that follows also reports.
        EXPECT_TRUE(app.ReadUnknownWords());
        std::vector<std::string> out;
        for (const auto& w : app.UnknownWordList) out.push_back(GbkToUtf8(w));
        return out;
    }
    FixtureFolder f;
    // Declared after f, so the folder already exists when the app is built on its path.
    CKadoHanZiApp app{f.Path()};
};

TEST_F(UnknownWordBookTest, ImportInTheBackgroundThenExportSortedAndClear) {
    app.CurrentWord = gbk("春");
    // Six entries give four words: the second 天 is a duplicate, the empty entry adds nothing, and
    // " 春 " is listed trimmed.
    ASSERT_TRUE(app.StartUnknownWordImport({gbk("天"), gbk(" 春 "), gbk("天"), "don't", "", gbk("地")}));
    EXPECT_TRUE(app.CurrentWord.empty()) << "an import resets the study key";
    // The import runs as a job, so its counter, notice and list are only checked after waiting for
    // it.
    app.WaitForJob();
    EXPECT_EQ(app.ImportDone.load(), 1);
    EXPECT_EQ(Notice(), "正在导入数据，进度:83%") << "the last entry's progress: 5 × 100 ÷ 6";
    EXPECT_EQ(Listed(), (std::vector<std::string>{"天", "春", "don*t", "地"})) << "duplicates skipped, ' kept as *";

    const std::string file = f.Abs("list.txt");
    ASSERT_TRUE(app.ExportUnknownWords(file));
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "don't\n地\n天\n春\n") << "sorted, * back to '";
    // A target folder that does not exist makes the export fail and leaves a notice that names the
    // write.
    EXPECT_FALSE(app.ExportUnknownWords(f.Abs("no/such/folder/list.txt")));
    EXPECT_NE(Notice().find("无法写入文件"), std::string::npos);

    EXPECT_TRUE(app.ClearUnknownWords());
    EXPECT_EQ(Notice(), "成功删除！");
    EXPECT_TRUE(Listed().empty());
    // Imported words go only to the unknown-word book, so the studied list stays empty.
    EXPECT_EQ(app.UserWords().StudiedWords()->size(), 0u) << "importing is not studying";
}

TEST_F(UnknownWordBookTest, NotesComeFromTheSecondColumnAndAMissingEntrySaysSo) {
    // Writes the store directly as SQLite, with the note in the second column of the table.
    f.ExecSql("AppData/UserData/UserUnkownWord.data",
              "create table tablename(strkeyword varchar(100) primary key, note text);"
              "insert into tablename values('春', '春天的春');");
    EXPECT_EQ(GbkToUtf8(app.ReadUnknownWordNote(gbk("春")).value_or("none")), "春天的春");
    // A word with no entry gives no value and leaves a failure notice behind.
    EXPECT_FALSE(app.ReadUnknownWordNote(gbk("夏")));
    EXPECT_EQ(Notice(), "获取汉字列表失败！");
}

TEST_F(UnknownWordBookTest, AStoreThatIsNoDatabaseFailsWithoutLosingIt) {
    EXPECT_TRUE(app.ClearUnknownWords()) << "a book never written is empty already";
    EXPECT_EQ(Notice(), "成功删除！");
    // 4096 bytes of 'x' make a file that is no database; clearing, reading and exporting must each
    // fail and leave these bytes unchanged.
    f.WriteBytes("AppData/UserData/UserUnkownWord.data", std::string(4096, 'x'));
    EXPECT_FALSE(app.ClearUnknownWords());
    EXPECT_EQ(Notice(), "删除失败！");
    EXPECT_FALSE(app.ReadUnknownWords());
    EXPECT_FALSE(app.ExportUnknownWords(f.Abs("list.txt")));
    std::ifstream kept(f.Abs("AppData/UserData/UserUnkownWord.data"), std::ios::binary);
    std::stringstream bytes;
    bytes << kept.rdbuf();
    EXPECT_EQ(bytes.str(), std::string(4096, 'x'));
}

}  // namespace
}  // namespace szt
