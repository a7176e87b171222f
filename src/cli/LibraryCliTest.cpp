/*
 * Tests the library, dictionary lookup and study-list commands end to end through Cli, which
 * returns each run's status, standard output and error text. LibraryCli gives every test the same
 * fixture: a shared text store holding two poems under 古诗词+唐诗, and an empty user store. The cases
 * check output byte for byte and check statuses: 0 for success, 1 for failure and 2 for usage
 * errors. They also check that imported lesson files come back from export unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/CliTestRun.h"
#include "testing/FixtureFolder.h"

namespace szt {
namespace {

namespace fs = std::filesystem;

// An empty part always matches, which the search case with an empty message relies on.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Reads in binary mode, so line endings such as "\r\n" are compared exactly as written.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class LibraryCli : public ::testing::Test {
protected:
    LibraryCli() {
        f.ExecSql("AppData/Common/MainText.data",
                  "create table tablename(strkeyword text, strcontent text, displayno integer);"
                  "insert into tablename values('古诗词+唐诗+静夜思', '床前明月光', 2);"
                  "insert into tablename values('古诗词+唐诗+春晓', '春眠不觉晓', 1);");
        f.ExecSql("AppData/UserData/UserTxtDbFile.data",
                  "create table tablename(strkeyword text primary key, strcontent text);");
    }
    FixtureFolder f = FixtureFolder::Standard();
};

// The root listing puts the user library first, and each root ends in "/".
TEST_F(LibraryCli, ListShowSaveSearchAndDelete) {
    auto r = Cli(f, {"library", "list"});
    EXPECT_EQ(r.out, "用户资料库/\n古诗词/\n");
    EXPECT_EQ(Cli(f, {"library", "list", "古诗词+唐诗"}).out, "春晓\n静夜思\n");
    EXPECT_EQ(Cli(f, {"library", "show", "古诗词+唐诗+春晓"}).out, "春眠不觉晓\n");

    // The title holds a quote, "%", "_" and "\", and all of them appear unchanged in the saved
    // key. The show that follows gives the text back without its leading spaces and its blank
    // line.
    r = Cli(f, {"library", "save", "春天的课 'a%_\\"}, "  春天来了\n\n小草绿了\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "saved 用户资料库+春天的课 'a%_\\\n");
    EXPECT_EQ(Cli(f, {"library", "save", "春天的课2"}, "春天").status, 0);
    EXPECT_EQ(Cli(f, {"library", "show", "用户资料库+春天的课 'a%_\\"}).out, "春天来了\n小草绿了\n");
    // With two words, only texts matching both are listed: 古诗词+唐诗+春晓 has 春 but not 课, so it is
    // left out.
    EXPECT_EQ(Cli(f, {"library", "search", "春", "课"}).out,
              "用户资料库+春天的课 'a%_\\\n用户资料库+春天的课2\n");
    EXPECT_EQ(Cli(f, {"library", "search", "春"}).out,
              "用户资料库+春天的课 'a%_\\\n用户资料库+春天的课2\n古诗词+唐诗+春晓\n");

    r = Cli(f, {"library", "delete", "用户资料库+春天的课 'a%_\\"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "deleted 1 text under 用户资料库+春天的课 'a%_\\\n");
    // Only the exact key is deleted; 春天的课2, which shares its beginning, stays listed.
    EXPECT_EQ(Cli(f, {"library", "list", "用户资料库"}).out, "春天的课2\n") << "the prefix sibling stays";
}

// Each row is one bad call, paired with the status and the part of the error text it must produce.
TEST_F(LibraryCli, BadInputGetsAMessageAndStatus) {
    struct Case {
        std::vector<std::string> args;
        std::string input;
        int status;
        const char* message;
    } cases[] = {
        {{"library", "save", "+++"}, "正文", 1, "the title is empty"},
        {{"library", "save", "标题"}, " \n ", 1, "the text is empty"},
        {{"library", "delete", "古诗词+唐诗+春晓"}, "", 1, "only texts of the user library"},
        {{"library", "delete", "用户资料库+无"}, "", 1, "nothing stored"},
        {{"library", "show", "古诗词+无"}, "", 1, "no text"},
        {{"library", "search", "夏"}, "", 1, ""},
        {{"library", "frobnicate"}, "", 2, "unknown action"},
        {{"library", "export", "用户资料库"}, "", 2, "wrong number"},
    };
    for (const auto& c : cases) {
        auto r = Cli(f, c.args, c.input);
        EXPECT_EQ(r.status, c.status) << c.args[1];
        EXPECT_TRUE(Has(r.err, c.message)) << r.err;
    }
    // Overwriting the user store with bytes that are not a database makes saving fail, and the
    // message must name the store file.
    f.WriteBytes("AppData/UserData/UserTxtDbFile.data", std::string(4096, 'x'));
    auto r = Cli(f, {"library", "save", "标题"}, "正文");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Has(r.err, "not saved: ") && Has(r.err, "UserTxtDbFile.data")) << r.err;
    // Ten megabytes of standard input against the broken store must still end in status 1.
    r = Cli(f, {"library", "save", "大"}, std::string(10 << 20, 'a'));
    EXPECT_EQ(r.status, 1) << "the store is still broken, and nothing crashed on 10 MB";
}

TEST_F(LibraryCli, ImportAndExportRoundTripByteForByte) {
    const fs::path dir = fs::path(f.Abs("课文"));
    fs::create_directories(dir);
    const std::vector<std::pair<std::string, std::string>> files = {
        {"春天.txt", "春天来了\r\n\r\n  小草绿了  \n"},
        {"秋天.txt", "秋天到了，树叶黄了。"},
        {"It's 50%.txt", "“引号”和 'quote' \\ 😀\n"},
    };
    for (const auto& [name, text] : files) f.WriteBytes("课文/" + name, text);
    f.WriteBytes("课文/坏.txt", "\xB4\xBA\xCC\xEC\xFF\xFE");  // GBK bytes, not UTF-8
    // The NUL bytes make IsTextFile reject this file as not UTF-8 text.
    f.WriteBytes("课文/图.txt", std::string("PNG\0\0data", 9));
    f.WriteBytes("课文/说明.md", "not a lesson");

    auto r = Cli(f, {"library", "import", dir.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "3 texts imported, 2 skipped")) << r.out;
    EXPECT_TRUE(Has(r.err, "坏.txt: not UTF-8 text") && Has(r.err, "图.txt: not UTF-8 text")) << r.err;
    EXPECT_EQ(Cli(f, {"library", "search", "天", "课文"}).out, "用户资料库+课文+春天\n用户资料库+课文+秋天\n");

    const fs::path out = fs::path(f.Abs("out"));
    r = Cli(f, {"library", "export", "用户资料库+课文", out.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    // Export gives each file back under its own name with identical bytes, keeping "\r\n" and the
    // surrounding spaces, unlike save, which trims.
    for (const auto& [name, text] : files) EXPECT_EQ(Read(out / name), text) << name;
    // Exactly three entries: each key below 课文 has one remaining part, so no subfolders are
    // created.
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 3);

    // Exporting a single text to a folder that does not exist yet creates it and writes only the
    // last key part as the file name.
    r = Cli(f, {"library", "export", "用户资料库+课文+秋天", out.string() + "/one"});
    EXPECT_EQ(Read(out / "one" / "秋天.txt"), "秋天到了，树叶黄了。") << r.err;
}

// With no dictionary the lookup returns 1. Once the table exists, "Apples" finds the entry
// "apple", prints it with the page path, and writes newlines in the page as <br>.
TEST(DictionaryCli, LookupsPrintTheEntryAndWriteThePages) {
    auto f = FixtureFolder::Standard();
    EXPECT_EQ(Cli(f, {"lookup-english", "apple"}).status, 1) << "no English dictionary";
    f.ExecSql("AppData/Common/EngBaseDict.data",
              "create table oxford7(keyword text, detailtxt text);"
              "insert into oxford7 values('apple', 'apple\\n[ˈæpəl]\\nn. a round fruit\\n汉语：苹果 píngguǒ');");
    auto r = Cli(f, {"lookup-english", "Apples"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "apple\n[ˈæpəl]\nn. a round fruit\n汉语：苹果 píngguǒ\npage: " + f.Abs("AppData/temp/dictword.html") +
                         "\n");
    EXPECT_TRUE(Has(Read(f.Abs("AppData/temp/dictword.html")), "apple<br>[ˈæpəl]"));
    r = Cli(f, {"lookup-english", "zebra"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "shizitie-cli: lookup-english: no entry for zebra\n");

    r = Cli(f, {"lookup-chinese", "春天"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "page: " + f.Abs("AppData/temp/zidian.html") + "\n");
    EXPECT_TRUE(Has(Read(f.Abs("AppData/temp/zidian.html")), "chūn tiān"));
    EXPECT_EQ(Cli(f, {"lookup-chinese"}).status, 2);
}

// Importing five lines yields 3 new entries, because the blank line and the repeated 春 are dropped
// and spaces are trimmed. list shows the apostrophe as "*" where export gives it back as is, and
// export uses a different order from list.
TEST(StudyListCli, UnknownWordsImportListExportAndClear) {
    FixtureFolder f;
    {
        std::ofstream list(f.Abs("list.txt"), std::ios::binary);
        list << "春\n  天 \n春\n\ndon't\n";
    }
    auto r = Cli(f, {"unknown-words", "import", f.Abs("list.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "imported 3 new entries from " + f.Abs("list.txt") + "\n");
    EXPECT_EQ(Cli(f, {"unknown-words", "list"}).out, "春\n天\ndon*t\n");
    r = Cli(f, {"unknown-words", "export", f.Abs("out.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Read(f.Abs("out.txt")), "don't\n天\n春\n");
    EXPECT_EQ(Cli(f, {"unknown-words", "note", "夏"}).status, 1);
    r = Cli(f, {"unknown-words", "clear"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(Has(r.err, "成功删除！")) << r.err;
    EXPECT_EQ(Cli(f, {"unknown-words", "list"}).out, "");
    EXPECT_EQ(Cli(f, {"unknown-words", "export"}).status, 2);
    EXPECT_EQ(Cli(f, {"unknown-words", "import", f.Abs("missing.txt")}).status, 2);
}

}  // namespace
}  // namespace szt
