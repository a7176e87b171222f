/*
 * Tests TextLibrary against two fixture stores: a built-in library of '+'-separated keys with
 * display numbers, and an empty user store keyed by a unique column. Strings are written as UTF-8
 * literals and turned into GBK through gbk() or G(), since the library takes and returns GBK. The
 * tests cover the tree of roots and children, saving with key and text cleaning, keyword search,
 * deletes that take a key and what lies below it, refused empty input, and how each call fails on
 * a read-only, broken, damaged or missing store.
 */
#include "store/TextLibrary.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "store/Database.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

using Names = std::vector<std::string>;

// Converts each UTF-8 literal to GBK, keeping the order, so expected lists can be written as
// readable source text.
std::vector<std::string> G(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* s : utf8) out.push_back(gbk(s));
    return out;
}

class TextLibraryTest : public ::testing::Test {
protected:
    // Rows go in out of display order (静夜思 is 3 but comes before 春晓 at 1), so the child checks
    // prove sorting by displayno rather than by row order; 用户数据 is a root that Roots must leave
    // out.
    TextLibraryTest() {
        f.ExecSql("AppData/Common/MainText.data",
                  "create table tablename(strkeyword text, strcontent text, displayno integer);"
                  "insert into tablename values('古诗词+唐诗+静夜思', '床前明月光', 3);"
                  "insert into tablename values('古诗词+唐诗+春晓', '春眠不觉晓', 1);"
                  "insert into tablename values('古诗词+宋词+如梦令', '常记溪亭日暮', 2);"
                  "insert into tablename values('古诗词+咏鹅', '鹅鹅鹅', 4);"
                  "insert into tablename values('蒙学经典+三字经', '人之初', 5);"
                  "insert into tablename values('用户数据+已学汉字', '', 6);"
                  "insert into tablename values('大纲要求会写汉字+一年级+春', '春', 7);");
        // The user store starts with its table and no rows; strkeyword is the primary key, so
        // saving the same key again must replace the row rather than add one.
        f.ExecSql("AppData/UserData/UserTxtDbFile.data",
                  "create table tablename(strkeyword text primary key, strcontent text);");
    }
    // Fails the current test when Search returns none, and then hands back an empty list so the
    // comparison that follows still runs.
    std::vector<LibraryMatch> Search(std::initializer_list<const char*> words) {
        auto m = library.Search(G(words));
        EXPECT_TRUE(m);
        return m ? *m : std::vector<LibraryMatch>{};
    }

    FixtureFolder f;
    PathTable paths{f.Path()};
    TextLibrary library{paths};
};

// A child's flag is true when entries lie below it: 唐诗 and 宋词 are folders here, 咏鹅 is a text.
TEST_F(TextLibraryTest, RootsAndChildrenInOrder) {
    EXPECT_EQ(library.Roots(), G({"用户资料库", "大纲要求会写汉字", "蒙学经典", "古诗词"}))
        << "the user library first, then the folders from the last found back; 用户数据 left out";
    EXPECT_EQ(library.Children(gbk("古诗词")),
              (std::vector<LibraryChild>{{gbk("唐诗"), true}, {gbk("宋词"), true}, {gbk("咏鹅"), false}}))
        << "each once, by sort number";
    EXPECT_EQ(library.Children(gbk("古诗词+唐诗")),
              (std::vector<LibraryChild>{{gbk("春晓"), false}, {gbk("静夜思"), false}}));
    EXPECT_EQ(library.Content(gbk("古诗词+唐诗+静夜思")), gbk("床前明月光"));
    EXPECT_EQ(library.Content(gbk("古诗词+唐诗")), "") << "a folder has no text";
    EXPECT_EQ(library.Children(gbk("用户资料库")), std::vector<LibraryChild>{});
}

TEST_F(TextLibraryTest, SaveSearchAndDelete) {
    std::string key;
    // The saved text is cleaned: each line is trimmed and blank lines are dropped, so the two
    // padded lines with an empty one between are stored as exactly two lines.
    EXPECT_EQ(library.Save(gbk("春天"), gbk("  春天来了\n\n\t小草绿了  \n"), &key), LibrarySave::Saved);
    EXPECT_EQ(key, gbk("用户资料库+春天"));
    EXPECT_EQ(library.Content(key), gbk("春天来了\n小草绿了"));
    EXPECT_EQ(library.Save(gbk("用户资料库+用户资料库+ 春天 "), gbk("新的春天"), &key), LibrarySave::Saved)
        << "the doubled prefix collapsed, the old text replaced";
    EXPECT_EQ(key, gbk("用户资料库+春天"));
    EXPECT_EQ(library.Content(key), gbk("新的春天"));
    EXPECT_EQ(library.UserKeys(), G({"用户资料库+春天"}));
    ASSERT_EQ(library.Save(gbk("我的课文+春晓"), gbk("春眠"), &key), LibrarySave::Saved);
    EXPECT_EQ(library.Children(gbk("用户资料库")),
              (std::vector<LibraryChild>{{gbk("我的课文"), true}, {gbk("春天"), false}}));

    // The outline entry 大纲要求会写汉字+一年级+春 also holds 春 in its title but is not returned; each match
    // gives the root, the rest of the key, and the full key.
    EXPECT_EQ(Search({"春"}), (std::vector<LibraryMatch>{
                                  {gbk("用户资料库"), gbk("我的课文+春晓"), gbk("用户资料库+我的课文+春晓")},
                                  {gbk("用户资料库"), gbk("春天"), gbk("用户资料库+春天")},
                                  {gbk("古诗词"), gbk("唐诗+春晓"), gbk("古诗词+唐诗+春晓")}}))
        << "user titles first; outline entries left out";
    EXPECT_EQ(Search({"春", "唐诗"}).size(), 1u) << "two keywords: titles holding both";
    EXPECT_TRUE(Search({"夏"}).empty());

    // Deleting the folder key removes the one text saved below it, and the result is the number of
    // rows removed.
    EXPECT_EQ(library.Delete(gbk("用户资料库+我的课文")), 1) << "a folder goes with its texts";
    EXPECT_EQ(library.UserKeys(), G({"用户资料库+春天"}));
    EXPECT_FALSE(library.Delete(gbk("古诗词+咏鹅"))) << "built-in texts stay";
}

// A delete by "like 'path%'" took siblings sharing the prefix and read % and _ as wildcards.
TEST_F(TextLibraryTest, DeleteTakesTheEntryAndWhatIsBelowItAndNothingElse) {
    // Titles chosen so that a plain prefix match would take too much: 春天 and 春夏 share the prefix
    // 春, 5_ and 50% hold LIKE wildcards, and the last title holds quotes and a backslash.
    for (const char* title : {"春", "春天", "春+第一课", "春+第二课+练习", "春夏", "50%", "50%+A", "5_", "a'b\"c\\d"})
        ASSERT_EQ(library.Save(gbk(title), gbk("正文")), LibrarySave::Saved) << title;
    // Takes 春, 春+第一课 and 春+第二课+练习, that is the entry and every key below it after a '+', but
    // neither 春天 nor 春夏.
    EXPECT_EQ(library.Delete(gbk("用户资料库+春")), 3);
    // No title is exactly 5, and 5_ does not lie below it, so nothing is removed.
    EXPECT_EQ(library.Delete(gbk("用户资料库+5")), 0);
    EXPECT_EQ(library.Delete(gbk("用户资料库+50%")), 2);
    auto left = *library.UserKeys();
    std::sort(left.begin(), left.end());
    Names kept = G({"用户资料库+春天", "用户资料库+春夏", "用户资料库+5_", "用户资料库+a'b\"c\\d"});
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
    EXPECT_EQ(library.Content(gbk("用户资料库+a'b\"c\\d")), gbk("正文"));
    // Keyword search also treats quotes as plain text and finds the one title that holds them.
    EXPECT_EQ(library.Search({gbk("'b\"")})->size(), 1u);
    EXPECT_EQ(library.Delete(gbk("用户资料库+a'b\"c\\d")), 1);
}

TEST_F(TextLibraryTest, EmptyTitlesAndTextsAreRefused) {
    for (const char* title : {"", "  ", "+", "+++", " + + ", "用户资料库", "用户资料库+"})
        EXPECT_EQ(library.Save(gbk(title), gbk("正文")), LibrarySave::EmptyTitle) << title;
    EXPECT_EQ(library.Save(gbk("标题"), gbk(" \n\t\n ")), LibrarySave::EmptyText);
    // UserKey trims each segment and drops the empty ones before it adds the user prefix.
    EXPECT_EQ(TextLibrary::UserKey(gbk(" 一 ++ 二 +")), gbk("用户资料库+一+二"));
    EXPECT_EQ(library.UserKeys(), Names{});
}

// The previous text must survive a save that fails.
TEST_F(TextLibraryTest, BadUserStoresFailWithTheirReasonAndLoseNothing) {
    ASSERT_EQ(library.Save(gbk("春"), gbk("旧的")), LibrarySave::Saved);
    const std::string store = paths.Get(PathId::UserTextLibrary);
    // Makes the user store read-only; the check is skipped under root, whose writes ignore
    // permission bits.
    std::filesystem::permissions(store, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    std::string error;
    if (::geteuid() != 0) {
        EXPECT_EQ(library.Save(gbk("春"), gbk("新的"), nullptr, &error), LibrarySave::Failed);
        EXPECT_NE(error.find("readonly"), std::string::npos) << error;
        EXPECT_EQ(library.Content(gbk("用户资料库+春")), gbk("旧的"));
    }
    std::filesystem::permissions(store, std::filesystem::perms::owner_all);

    // A store whose table lacks the text column: the insert fails and the delete is undone.
    f.ExecSql("AppData/UserData/UserTxtDbFile.data",
              "drop table tablename; create table tablename(strkeyword text primary key, body text);"
              "insert into tablename values('用户资料库+春', '旧的');");
    EXPECT_EQ(library.Save(gbk("春"), gbk("新的"), nullptr, &error), LibrarySave::Failed);
    EXPECT_NE(error.find("UserTxtDbFile.data"), std::string::npos) << error;
    EXPECT_EQ(library.UserKeys(), G({"用户资料库+春"}));

    // 4096 bytes of 'x' are not a database: every read returns none and the save fails.
    f.WriteBytes("AppData/UserData/UserTxtDbFile.data", std::string(4096, 'x'));
    EXPECT_FALSE(library.UserKeys(&error));
    EXPECT_FALSE(library.Search(G({"春"})));
    EXPECT_EQ(library.Save(gbk("春"), gbk("新的")), LibrarySave::Failed);

    std::filesystem::remove(store);
    EXPECT_EQ(library.UserKeys(), Names{}) << "a missing store holds nothing";
    EXPECT_EQ(library.Save(gbk("春"), gbk("新的")), LibrarySave::Saved) << "and is made on the first save";
    std::filesystem::remove(paths.Get(PathId::MainTextLibrary));
    EXPECT_FALSE(library.Roots(&error));
    EXPECT_NE(error.find("MainText.data"), std::string::npos) << error;
}

TEST(SplitKeywords, BlanksSeparateEmptyAndRepeatedOnesGo) {
    // A run of blanks splits like a single blank, and the repeated 春 is kept once, in its first
    // place.
    EXPECT_EQ(SplitKeywords(gbk(" 春  天 春 ")), G({"春", "天"}));
    EXPECT_EQ(SplitKeywords("   "), Names{});
}

}  // namespace
}  // namespace szt
