/*
 * Tests the English word helpers, the UTF-8 URL table, the English store lookup and page, and
 * DictionaryLookup end to end on a headless platform. The fixture writes a small oxford7 table in
 * the store's escapes: a backslash-n pair for a break and '*' for a quote. It then loads the
 * reference lists and starts the frame. The headless window, timers and browser record what was
 * shown, so tests can check placement, address and hiding without a screen.
 */
#include "shell/DictionaryLookup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"
#include "shell/ChineseDictionaryPage.h"
#include "shell/EnglishDictionary.h"
#include "shell/EnglishWord.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

// Returns an empty string for a missing file, which the English page test uses to see that nothing
// was written.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(EnglishWordTest, SelectionsCleanToOneEnglishWordOrNothing) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"  apples.\r\npears", "apples"},  // the first line's word, its full stop gone
        {"(Hello) world!", "Hello  world"},
        {"\"cat\"", "cat"},
        {"don't", "don't"},
        {"苹果 apple", ""},  // a Chinese character: no popup
        {"apple，", ""},
        {"   ", ""},
        {"\tleading tab", "leading tab"},  // a break at the start does not cut the word away
    };
    // gbk() turns each UTF-8 literal into GBK, as a real selection would arrive; the selection is
    // printed on failure.
    for (const auto& [selection, word] : cases) EXPECT_EQ(CleanEnglishWord(gbk(selection)), word) << selection;
}

TEST(EnglishWordTest, LookupFormsFollowCapitalsPluralsAndEndings) {
    using Forms = std::vector<std::string>;
    // "Apples" is lowered to "apples", which gives "apple" without s and "appl" without es; "-ies"
    // is not matched.
    EXPECT_EQ(EnglishLookupForms("Apples"), (Forms{"Apples", "apples", "apple", "appl"}));
    EXPECT_EQ(EnglishLookupForms("cities"), (Forms{"cities", "citie", "citi", "city"}));
    EXPECT_EQ(EnglishLookupForms("Making"), (Forms{"Making", "making", "mak", "make"}));
    EXPECT_EQ(EnglishLookupForms("played"), (Forms{"played", "playe", "play"}));
    EXPECT_EQ(EnglishLookupForms("go"), (Forms{"go"}));
}

// The popup is 700 × 500, at (cursor.x - 120, cursor.y + 30) when there is room; near the right
// and bottom edges it moves to (right - 820, cursor.y - 530), here (780, 370).
TEST(EnglishWordTest, PopupSitsBesideTheCursorAndAvoidsTheEdges) {
    const ScreenRect client{0, 0, 1600, 1000};
    const ScreenRect roomy = EnglishPopupPlace({200, 100}, client);
    EXPECT_EQ(roomy.x, 80);
    EXPECT_EQ(roomy.y, 130);
    EXPECT_EQ(roomy.width, 700);
    EXPECT_EQ(roomy.height, 500);
    const ScreenRect corner = EnglishPopupPlace({1500, 900}, client);
    EXPECT_EQ(corner.x, 1600 - 820);
    EXPECT_EQ(corner.y, 900 - 530);
}

TEST(ChineseDictionaryPageTest, UrlTableTurnsCharactersIntoTheirUtf8Form) {
    FixtureFolder f;
    f.WriteLines("AppData/Common/UTF8Url.data", {"春  %E6%98%A5", "天  %E5%A4%A9", "bad line"});
    const auto table = LoadUrlTable(f.Abs("AppData/Common/UTF8Url.data"));
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(ChineseDictionaryKeyword(table, gbk("春天")), "%E6%98%A5%E5%A4%A9");
    // Bytes the table does not cover, here 'a' and the GBK bytes of 来, are copied into the keyword
    // unchanged.
    EXPECT_EQ(ChineseDictionaryKeyword(table, gbk("春a来")), "%E6%98%A5a" + gbk("来")) << "uncovered bytes stay";
}

class DictionaryLookupTest : public ::testing::Test {
protected:
    // The store must exist before the frame starts, since lookups open it by path.
    void SetUp() override {
        f.ExecSql("AppData/Common/EngBaseDict.data",
                  "create table oxford7(keyword text, detailtxt text);"
                  "insert into oxford7 values('apple', '\\napple\\n[ˈæpəl]\\nn. a round fruit\\n汉语：苹果 píng guǒ');"
                  "insert into oxford7 values('city', 'city\\nn. a large town');"
                  "insert into oxford7 values('make', 'make\\nv. to build');"
                  "insert into oxford7 values('don*t', 'don*t\\ndo not');");
        app.LoadReferenceLists();
        frame.Start();
    }
    DictionaryLookup& Lookup() { return frame.Dictionary(); }

    // Members are built in this order: the app needs the folder's path, and the frame needs the
    // app and the platform's services.
    FixtureFolder f = FixtureFolder::Standard();
    HeadlessPlatform platform;
    CKadoHanZiApp app{f.Path()};
    CMainFrame frame{app, platform.Services()};
};

TEST_F(DictionaryLookupTest, EnglishEntriesAreFoundUnderTheirFormsAndQuotes) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Apples", "apple"}, {"cities", "city"}, {"making", "make"}, {"Don't", "don*t"}, {" city ", "city"}};
    for (const auto& [word, keyword] : cases) {
        auto entry = FindEnglishEntry(app.Paths(), word);
        ASSERT_TRUE(entry) << word;
        EXPECT_EQ(entry->keyword, keyword);
    }
    EXPECT_FALSE(FindEnglishEntry(app.Paths(), "zebra"));
    // The word is passed to the query as a bound parameter, so quote text matches no keyword
    // instead of altering the statement.
    EXPECT_FALSE(FindEnglishEntry(app.Paths(), "x' or '1'='1")) << "a quote never changes the query";
    EXPECT_EQ(EnglishEntryText("don*t\\ndo not"), "don't\ndo not");
}

TEST_F(DictionaryLookupTest, EnglishPageIsWrittenOnlyForAFoundWord) {
    const std::string page = EnglishDictPagePath(app.Paths());
    // The missing word is tried before any page exists, so an empty read proves that the failed
    // build wrote no file.
    EXPECT_FALSE(BuildEnglishDictPage(app.Paths(), "zebra"));
    EXPECT_TRUE(ReadFile(page).empty());
    ASSERT_TRUE(BuildEnglishDictPage(app.Paths(), "apples"));
    const std::string html = ReadFile(page);
    EXPECT_NE(html.find("charset=UTF-8"), std::string::npos);
    // The stored leading break becomes a "<br>" that the page drops, so the body starts at
    // "apple".
    EXPECT_NE(html.find("<body style=\"font-size:14px\">\napple<br>[ˈæpəl]<br>n. a round fruit<br>"),
              std::string::npos)
        << "the leading break is dropped and stored breaks become <br>:\n"
        << html;
    ASSERT_TRUE(BuildEnglishDictPage(app.Paths(), "don't"));
    EXPECT_NE(ReadFile(page).find("don't<br>do not"), std::string::npos);
}

TEST_F(DictionaryLookupTest, ChineseLookupShowsTheLocalPageOverMostOfTheScreen) {
    Lookup().LookupChineseWord(gbk(" 春天 "));
    EXPECT_TRUE(platform.dictionary.shown);
    EXPECT_EQ(platform.dictionary.place.x, 150);
    EXPECT_EQ(platform.dictionary.place.y, 100);
    // The headless screen is 1920 × 1080, so the window keeps the 150 and 100 margins on each
    // side.
    EXPECT_EQ(platform.dictionary.place.width, 1920 - 300);
    EXPECT_EQ(platform.dictionary.place.height, 1080 - 200);
    EXPECT_EQ(platform.dictionary.browser.Current(), f.Abs("AppData/temp/zidian.html"));
    const std::string html = ReadFile(f.Abs("AppData/temp/zidian.html"));
    for (const char* part : {"<h1>春天</h1>", "chūn tiān", "一年的第一季", ">春</td>", "部首</span> 日", "反义</span> 秋",
                             ">天</td>"})
        EXPECT_NE(html.find(part), std::string::npos) << part << "\n" << html;

    // An unknown word with markup checks that the local page escapes '<' and '>' and still writes
    // a page.
    Lookup().LookupChineseWord(gbk("龘<b>"));
    const std::string unknown = ReadFile(f.Abs("AppData/temp/zidian.html"));
    EXPECT_NE(unknown.find("词典里没有“龘&lt;b&gt;”的解释。"), std::string::npos) << unknown;
    EXPECT_NE(unknown.find("没有这个字的资料。"), std::string::npos);
}

TEST_F(DictionaryLookupTest, AConfiguredSiteGetsTheUrlFormAndABadHostIsIgnored) {
    f.WriteLines("AppData/Common/UTF8Url.data", {"春  %E6%98%A5", "天  %E5%A4%A9"});
    f.WriteBytes("AppData/UserData/DictionarySites.txt", "chinese-host=hanyu.example.com\nenglish-host=dict.example.com\n");
    Lookup().LookupChineseWord(gbk("春天"));
    EXPECT_EQ(Lookup().LastAddress(), "https://hanyu.example.com/s?wd=%E6%98%A5%E5%A4%A9&ptype=zici");
    ASSERT_TRUE(Lookup().ShowEnglishWordPopup({0, 0, 1600, 1000}, "ice cream.", 450));
    EXPECT_EQ(Lookup().LastAddress(), "http://dict.example.com/dict/search?q=ice%20cream");

    // The '/', '?' and '=' make PlainHost reject the host, so the lookup falls back to the local
    // page.
    f.WriteBytes("AppData/UserData/DictionarySites.txt", "chinese-host=evil.example.com/x?y=\n");
    Lookup().LookupChineseWord(gbk("春天"));
    EXPECT_EQ(Lookup().LastAddress(), f.Abs("AppData/temp/zidian.html"));
}

TEST_F(DictionaryLookupTest, EnglishPopupStaysWhileTheMouseIsInsideThenHides) {
    platform.dictionary.cursor = {400, 300};
    // Neither call shows the window: the first selection holds Chinese characters and the second
    // word is missing from the store.
    EXPECT_FALSE(Lookup().ShowEnglishWordPopup({0, 0, 1600, 1000}, gbk("苹果"), 450));
    EXPECT_FALSE(Lookup().ShowEnglishWordPopup({0, 0, 1600, 1000}, "zebra", 450));
    EXPECT_FALSE(platform.dictionary.shown);
    // After a short advance, the notice for the missing word reaches the subtitle and names the
    // word.
    platform.timers.Advance(100);
    EXPECT_NE(GbkToUtf8(platform.subtitle.Text()).find("zebra"), std::string::npos) << "a missing word is named";

    ASSERT_TRUE(Lookup().ShowEnglishWordPopup({0, 0, 1600, 1000}, "Apples.", 450));
    EXPECT_TRUE(platform.dictionary.shown);
    // With the cursor at (400, 300) there is room on both sides, so the popup goes to (400 - 120,
    // 300 + 30).
    EXPECT_EQ(platform.dictionary.place.x, 280);
    EXPECT_EQ(platform.dictionary.place.y, 330);
    EXPECT_EQ(platform.dictionary.browser.Current(), f.Abs("AppData/temp/dictword.html"));
    // The popup spans x 280 to 980 and y 330 to 830, so (500, 400) is inside it and the first 4 s
    // check keeps it.
    platform.dictionary.cursor = {500, 400};  // inside the popup
    platform.timers.Advance(4000);
    EXPECT_TRUE(platform.dictionary.shown);
    platform.dictionary.cursor = {100, 100};
    platform.timers.Advance(4000);
    EXPECT_FALSE(platform.dictionary.shown);
}

}  // namespace
}  // namespace szt
