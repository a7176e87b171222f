/*
 * Tests the related-words selection, the page HTML and the whole pane on a small fixture built
 * around 清 and the characters sharing 青. The pure functions run on lists that MakeLists builds in
 * memory. The pane tests write the same data as files and load them into an app rooted in a
 * fixture folder. They then check the text box, the page the browser shows, and the bytes of the
 * images copied out of the stores.
 */
#include "library/RelatedWords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "library/CharacterInfoPane.h"
#include "library/RelatedWordsPage.h"
#include "platform/headless/HeadlessBrowserHost.h"
#include "platform/headless/HeadlessTextBox.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

using Strings = std::vector<std::string>;

// The code under test works on GBK, so the UTF-8 literals are converted first.
Strings Gbk(const std::vector<const char*>& utf8) {
    Strings out;
    for (const char* u : utf8) out.push_back(gbk(u));
    return out;
}

// 清 is built on the sound component 青, like 晴 and 情.
const std::vector<Strings> kRecords = {
    {"清", "qīng", "氵", "11", "", "浊"}, {"青", "qīng", "青", "8", "", ""}, {"水", "shuǐ", "水", "4", "", ""},
    {"草", "cǎo", "艹", "9", "", ""},     {"晴", "qíng", "日", "12", "", ""}, {"天", "tiān", "大", "4", "", ""},
    {"情", "qíng", "忄", "11", "", ""},   {"心", "xīn", "心", "4", "", ""},   {"日", "rì", "日", "4", "", ""},
};
// Each word's pinyin sits at the same index in PhrasePinyins as the word in PhraseWords.
const std::vector<Strings> kWords = {
    {"清水", "qīng shuǐ"}, {"青草", "qīng cǎo"}, {"晴天", "qíng tiān"}, {"心情", "xīn qíng"}, {"日心", "rì xīn"}};
// These are flat character and word pairs. 青's pair is what brings 青草 into 清's first section as a
// component word.
const std::vector<const char*> kBasicPairs = {"清", "清水", "青", "青草", "晴", "晴天", "情", "心情", "日", "日心"};
// Each character is followed by its components, separated by a comma, and a third line; only 清 and
// 晴 have forms.
const std::vector<const char*> kForms = {"清", "氵,青", "[1-3][4-11]", "晴", "日,青", "[1-4][5-12]"};
// One key line and one member line: 清, 晴 and 情 share 青, and 夏 is a member without a record.
const std::vector<const char*> kRelations = {"青", "清晴情夏"};

ReferenceLists MakeLists() {
    ReferenceLists lists;
    for (const Strings& r : kRecords)
        for (const std::string& l : r) lists.CharInfoLines.push_back(gbk(l));
    for (const Strings& w : kWords) {
        lists.PhraseWords.push_back(gbk(w[0]));
        lists.PhrasePinyins.push_back(gbk(w[1]));
    }
    lists.BasicWordPairs = Gbk(kBasicPairs);
    lists.CharForms = Gbk(kForms);
    lists.CharRelations = Gbk(kRelations);
    // ， is a punctuation mark here, and the mismatch test relies on that.
    lists.PunctuationMarks = Gbk({"，", "。"});
    return lists;
}

TEST(RelatedWordsTest, RelatedCharactersComeFromTheMemberLineOrTheKeyLine) {
    const ReferenceLists lists = MakeLists();
    // 晴 is found in the member line and takes 青 as its key. 青 is no member and matches the key
    // line. 水 matches neither and gets nothing.
    struct Case {
        const char* character;
        const char* key;
        std::vector<const char*> related;
        std::vector<const char*> others;
    } cases[] = {
        // 夏 has no record, so it is no related character.
        {"晴", "青", {"清", "晴", "情"}, {"清", "情"}},
        {"青", "青", {"清", "晴", "情"}, {"清", "晴", "情"}},
        {"水", "", {}, {}},
    };
    for (const auto& c : cases) {
        RelatedWords r;
        FindRelatedCharacters(lists, gbk(c.character), r);
        EXPECT_EQ(r.relationKey, gbk(c.key)) << c.character;
        EXPECT_EQ(r.related, Gbk(c.related)) << c.character;
        EXPECT_EQ(r.otherRelated, Gbk(c.others)) << c.character;
    }
}

TEST(RelatedWordsTest, SectionsPairEachCharacterWithItsSyllable) {
    // The blanks around 清 are trimmed before any lookup.
    const RelatedWords r = BuildRelatedWords(MakeLists(), gbk(" 清 "));
    ASSERT_EQ(r.status, RelatedWordsStatus::Page);
    EXPECT_EQ(r.components, Gbk({"氵", "青"}));
    // Its own basic word, then the example word of each component that has one.
    EXPECT_EQ(r.first.wordText, gbk("清水#青草"));
    EXPECT_EQ(r.first.characters, Gbk({"清", "水", "#", "青", "草"}));
    EXPECT_EQ(r.first.pinyins, Gbk({"qīng", "shuǐ", "#", "qīng", "cǎo"}));
    // The example words of the other characters built on 青.
    EXPECT_EQ(r.second.wordText, gbk("晴天#心情"));
    EXPECT_EQ(r.second.characters, Gbk({"晴", "天", "#", "心", "情"}));
    EXPECT_EQ(r.second.pinyins, Gbk({"qíng", "tiān", "#", "xīn", "qíng"}));
}

TEST(RelatedWordsTest, NoWordsGiveTheBlankPageAndUnpairedLinesAMismatch) {
    ReferenceLists lists = MakeLists();
    // 夏 has no basic word and no components, so the first section is empty.
    EXPECT_EQ(BuildRelatedWords(lists, gbk("夏")).status, RelatedWordsStatus::Blank);
    // A punctuation mark is a line of its own among the characters but stays attached to
    // the syllable before it.
    lists.BasicWordPairs.push_back(gbk("水"));
    lists.BasicWordPairs.push_back(gbk("水，"));
    // 水， is two character lines, 水 and ，, but only one pinyin line, so the first section does not
    // pair up.
    EXPECT_EQ(BuildRelatedWords(lists, gbk("水")).status, RelatedWordsStatus::Mismatch);
}

TEST(RelatedWordsPageTest, CellsFollowTheLinesWithSeparatorsForWordBoundaries) {
    // 850 pixels give 100px cells. The "#" at index 1 leaves index 2 for 水.
    const std::string html = RelatedWordsPageHtml(Gbk({"清", "#", "水"}), {}, 850);
    const std::string expected =
        "<html>\n<head>\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\"/>\n"
        "<style type=\"text/css\">*{margin: 0;padding: 0;}</style>\n"
        "</head>\n<body bgcolor=\"#CFCFCF\">\n"
        "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\n"
        "<tr>\n"
        R"(<td><img src=".\png\BasicPinYin0.png" width=100px  /></td>)" "\n"
        "<td></td>\n"
        R"(<td><img src=".\png\BasicPinYin2.png" width=100px  /></td>)" "\n"
        "<td></td>\n"
        "</tr>\n<tr>\n"
        R"(<td><img src=".\png\BasicHanZi0.png" width=100px  height= 100px/></td>)" "\n"
        R"(<td><img src=".\BlankDarkBlue.png" width=5px height= 100px/></td>)" "\n"
        R"(<td><img src=".\png\BasicHanZi2.png" width=100px  height= 100px/></td>)" "\n"
        R"(<td><img src=".\BlankDarkBlue.png" width=5px height= 100px/></td>)" "\n"
        "</tr>\n"
        // The empty second section still closes the table with its end cells.
        "<tr>\n<td></td>\n</tr>\n<tr>\n"
        R"(<td><img src=".\BlankDarkBlue.png" width=5px height= 100px/></td>)" "\n"
        "</tr>\n"
        "</table>\n</body>\n</html>\n";
    EXPECT_EQ(html, expected);
}

// The search restarts one byte after each match.
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(RelatedWordsPageTest, TwelveCellsToARow) {
    // Each pair adds two "<tr>". For {1, 25}: one first-section pair, two full second-section
    // pairs and a closing pair of one line, so 8.
    struct Case {
        size_t first, second;
        size_t rows;  ///< "<tr>" count
    } cases[] = {
        {12, 0, 4},   // one pair for the first section, the closing pair of the second
        {13, 0, 6},   // the thirteenth line starts a second pair
        {30, 0, 6},   // ...which takes every line after the twelfth
        {1, 12, 6},   // a full second-section group, then its closing pair
        {1, 25, 8},   // two full groups and one line
    };
    for (const auto& c : cases) {
        const std::string html =
            RelatedWordsPageHtml(Strings(c.first, gbk("清")), Strings(c.second, gbk("晴")), 850);
        EXPECT_EQ(Count(html, "<tr>"), c.rows) << c.first << "/" << c.second;
        EXPECT_EQ(Count(html, "BasicHanZi"), c.first);
        // Second-section names follow a quote or a backslash, which keeps BasicHanZi out of this
        // count.
        EXPECT_EQ(Count(html, "\"HanZi") + Count(html, "\\HanZi"), c.second);
    }
    // Full second-section rows are not closed; the last one is.
    const std::string html = RelatedWordsPageHtml({}, Strings(12, gbk("晴")), 850);
    EXPECT_EQ(Count(html, "BlankDarkBlue"), 2u);  // the first section's and the last row's
    // A pane too narrow for the margin still gives positive cell sizes.
    EXPECT_NE(RelatedWordsPageHtml(Strings(1, gbk("清")), {}, 10).find("width=2px"), std::string::npos);
}

// A file that does not exist reads as empty.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CharacterInfoPaneTest : public ::testing::Test {
protected:
    CharacterInfoPaneTest() {
        f.WriteCharInfo(kRecords);
        f.WritePhraseStore({{"清水", "qīng shuǐ", ""}, {"青草", "qīng cǎo", ""}, {"晴天", "qíng tiān", ""},
                            {"心情", "xīn qíng", ""}, {"日心", "rì xīn", ""}});
        std::vector<std::string> pairs(kBasicPairs.begin(), kBasicPairs.end());
        f.WriteLines("AppData/Common/HanZiBasicCiZu.data", pairs);
        f.WriteLines("AppData/Common/HanZiForm.data", {kForms.begin(), kForms.end()});
        f.WriteLines("AppData/Common/HanZiRelation.data", {kRelations.begin(), kRelations.end()});
        // Only qīng and shuǐ have pinyin images, and only 清, 晴 and 水 have character images. 晴's
        // components are 日 and 青, so its form image is keyed 晴2.
        f.WriteBlobStore("AppData/Common/PinYinBlackShowPng.data", {{"qīng", "PY-qing"}, {"shuǐ", "PY-shui"}});
        f.WriteBlobStore("AppData/Common/HanZiGreenPng.data", {{"清", "GREEN-qing"}, {"晴", "GREEN-qing2"}});
        f.WriteBlobStore("AppData/Common/HanZiWeakBlackPng.data", {{"水", "BLACK-shui"}});
        // 晴 with its second component, 青, in green.
        f.WriteBlobStore("AppData/Common/HZOnePartFormGreenPng.data", {{"晴2", "FORM-qing2"}});
        // The fallback images and the separator's source, told apart by their bytes.
        f.WriteBytes("AppData/Common/png/blank.png", "BLANK");
        f.WriteBytes("AppData/Common/png/HanZiGrid.png", "GRID");
        f.WriteBytes("AppData/temp/BlankDarkBlue.png", "SEPARATOR");
        app.LoadReferenceLists();
    }
    std::string Png(const std::string& name) { return ReadFile(f.Abs("AppData/temp/HanZiForm/png/" + name)); }

    FixtureFolder f;
    CKadoHanZiApp app{f.Path()};
    HeadlessTextBox information;
    HeadlessBrowserHost browser;
    // Declared after the app and both views because it keeps references to them, and members are
    // built in declaration order.
    CharacterInfoPane pane{app, information, browser};
};

TEST_F(CharacterInfoPaneTest, ACardShowsTheLineTheWordsAndThePageWithItsImages) {
    // 450 pixels give 2 × (450 − 50) / 16 = 50px cells, as the page below checks.
    pane.SetPageWidth(450);
    pane.ShowCharacterInformation(gbk("清"));
    EXPECT_EQ(information.GetText(), gbk("拼音:qīng 部首:氵 笔画:11\n反义:浊"));
    EXPECT_EQ(app.CurrentWord, gbk("清"));
    // Of the phrase words, only 清水 holds 清.
    EXPECT_EQ(pane.RelatedWordList(), Gbk({"清水"}));

    pane.ShowRelatedWords(gbk("清"));
    EXPECT_EQ(browser.Current(), f.Abs("AppData/temp/HanZiForm/HanZiForm.html"));
    const std::string page = ReadFile(f.Abs("AppData/temp/HanZiForm/HanZiForm.html"));
    // Index 4 is 草 in the first section (清 水 # 青 草) and 情 in the second (晴 天 # 心 情).
    EXPECT_NE(page.find(R"(<td><img src=".\png\BasicHanZi4.png" width=50px  height= 50px/></td>)"), std::string::npos);
    EXPECT_NE(page.find(R"(<td><img src=".\png\HanZi4.png" width=50px height= 50px /></td>)"), std::string::npos);

    EXPECT_EQ(Png("BasicPinYin0.png"), "PY-qing");
    EXPECT_EQ(Png("BasicPinYin1.png"), "PY-shui");
    EXPECT_EQ(Png("BasicPinYin3.png"), "PY-qing");
    EXPECT_EQ(Png("BasicPinYin4.png"), "BLANK");  // no image of cǎo
    // 清 is built on 青 but has no form image under 清2, so its image comes from the green store.
    EXPECT_EQ(Png("BasicHanZi0.png"), "GREEN-qing");
    EXPECT_EQ(Png("BasicHanZi1.png"), "BLACK-shui");
    EXPECT_EQ(Png("BasicHanZi4.png"), "GRID");  // no image of 草 at all
    EXPECT_FALSE(std::filesystem::exists(f.Abs("AppData/temp/HanZiForm/png/BasicHanZi2.png")));  // the "#" line
    EXPECT_EQ(Png("HanZi0.png"), "FORM-qing2");  // 晴 shows its sound component
    EXPECT_EQ(ReadFile(f.Abs("AppData/temp/HanZiForm/BlankDarkBlue.png")), "SEPARATOR") << "beside the page";
}

TEST_F(CharacterInfoPaneTest, ACardLeavesTheImagesOfAnExportAlone) {
    // An export being prepared has written its pinyin and character images under the same
    // names the page uses.
    f.WriteBytes("AppData/temp/png/HanZi0.png", "EXPORT-0");
    f.WriteBytes("AppData/temp/png/PinYin0.png", "EXPORT-PY-0");
    // The page's images go to AppData/temp/HanZiForm/png, so the export's folder stays as it was.
    pane.ShowRelatedWords(gbk("清"));
    EXPECT_EQ(Png("HanZi0.png"), "FORM-qing2");
    EXPECT_EQ(ReadFile(f.Abs("AppData/temp/png/HanZi0.png")), "EXPORT-0");
    EXPECT_EQ(ReadFile(f.Abs("AppData/temp/png/PinYin0.png")), "EXPORT-PY-0");
}

TEST_F(CharacterInfoPaneTest, WithoutWordsTheBlankPageShowsAndUnknownCharactersClearTheLine) {
    information.SetText("old");
    // 夏 has no record, so "old" is replaced by an empty line.
    pane.ShowCharacterInformation(gbk("夏"));
    EXPECT_EQ(information.GetText(), "");
    pane.ShowRelatedWords(gbk("夏"));
    EXPECT_EQ(browser.Current(), f.Abs("AppData/Common/blank.html"));
}

TEST_F(CharacterInfoPaneTest, LinesThatDoNotPairUpGiveANoticeAndNotThePreviousPage) {
    // A first page is on show, so the test can see that it gets replaced.
    pane.ShowRelatedWords(gbk("清"));
    ASSERT_EQ(browser.Current(), f.Abs("AppData/temp/HanZiForm/HanZiForm.html"));
    app.Lists.BasicWordPairs.push_back(gbk("水"));
    app.Lists.BasicWordPairs.push_back(gbk("水，"));
    // With ， as a punctuation mark, 水's only word 水， gives two character lines against one pinyin
    // line.
    app.Lists.PunctuationMarks.push_back(gbk("，"));
    pane.ShowRelatedWords(gbk("水"));
    // The blank page replaces the page of 清.
    EXPECT_EQ(browser.Current(), f.Abs("AppData/Common/blank.html"));
    auto notice = app.Notices().TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, gbk("获取关联汉字失败！"));
}

}  // namespace
}  // namespace szt
