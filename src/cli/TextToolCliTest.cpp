/*
 * Runs the text tools through Cli on the standard fixture, with lesson text on standard input or
 * as a file, and checks status, standard output and standard error. Status 0 comes with a result,
 * 1 with a notice, and 2 with a usage or read error. The tests cover annotate's items and
 * unsettled-reading report, pinyin's line pairs, expand's combo texts, split, merge, shuffle and
 * mark, and a table of odd inputs. Further tests replace characters and bytes GBK cannot hold with
 * 〓 and name them on standard error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "cli/CliTestRun.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(TextToolCli, AnnotatePrintsThePaneAndReportsUnsettledLines) {
    auto f = FixtureFolder::Standard();
    // A line break becomes the item #(#) and a space &(&); 3 is read as 三.
    auto r = Cli(f, {"annotate"}, "银行\n第3课 行");
    EXPECT_EQ(r.status, 0);
    // 第 and 课 have no records here: items of their own without pinyin; 3 reads 三.
    EXPECT_EQ(r.out, "银(yín)\n行(háng)\n#(#)\n第()\n三(sān)\n课()\n&(&)\n行(xíng*háng)\n");
    EXPECT_TRUE(Has(r.err, "还有1个多音字需要确定读音。\n"));
    EXPECT_TRUE(Has(r.err, "line 8, lesson 2:5: 第三课 [行]  行(xíng*háng) → háng\n")) << r.err;
    EXPECT_FALSE(Has(r.err, "银(yín)"));

    r = Cli(f, {"annotate", "--accept-suggestions"}, "银行\n第3课 行");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "银(yín)\n行(háng)\n#(#)\n第()\n三(sān)\n课()\n&(&)\n行(háng)\n");
    EXPECT_FALSE(Has(r.err, "多音字")) << r.err;
    EXPECT_EQ(Cli(f, {"annotate", "--accept"}, "行").status, 2);

    // Empty input gives status 1 with the program's notice on standard error.
    r = Cli(f, {"annotate"}, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Has(r.err, "请先导入文本！"));
}

TEST(TextToolCli, PinyinPutsAPinyinLineUnderEachLine) {
    auto f = FixtureFolder::Standard();
    auto r = Cli(f, {"pinyin"}, "春天来了\n大熊猫，银行");
    EXPECT_EQ(r.status, 0);
    // Punctuation is carried into the pinyin line, followed by a space.
    EXPECT_EQ(r.out, "春天来了\nchūn tiān lái le\n大熊猫，银行\ndà xióng māo， yín háng\n") << "settled readings";
    r = Cli(f, {"pinyin", "--no-tone-change"}, "春天12");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "春天12\nchūn tiān shí èr\n") << "numbers read as the sheets print them";
}

TEST(TextToolCli, ExpandTakesComboTexts) {
    auto f = FixtureFolder::Standard();
    EXPECT_EQ(Cli(f, {"expand"}, "春天").out, "春天\n天空\n");
    // Zero words asked for every length yields no result, so status 1.
    EXPECT_EQ(Cli(f, {"expand", "--two", "0个", "--four", "0"}, "春天").status, 1);
    auto r = Cli(f, {"expand", "--five", "1"}, "春天");
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(Has(r.err, "unknown option --five"));
}

TEST(TextToolCli, SplitMergeShuffleAndMark) {
    auto f = FixtureFolder::Standard();
    // The closing quote stays with the sentence it ends.
    EXPECT_EQ(Cli(f, {"split"}, "他说：“走吧。”我们走了。").out, "他说：“走吧。”\n我们走了。\n");
    EXPECT_EQ(Cli(f, {"split", "--symbol", "，"}, "春天，夏天，秋天").out, "春天，\n夏天，\n秋天\n");
    // Two ten-character lines are joined by &; the third stays on its own row.
    EXPECT_EQ(Cli(f, {"merge"}, "0123456789\n0123456789\n0123456789\n").out, "0123456789&0123456789\n0123456789\n");
    // Blank lines and repeats are dropped, so one line of three survives.
    EXPECT_EQ(Cli(f, {"shuffle"}, "春天\n\n春天\n").out, "春天\n");

    f.WriteBytes("items.txt", "春天\n\n春天\n吹\n");
    EXPECT_EQ(Cli(f, {"mark", "--items", f.Abs("items.txt")}, "春天来了，春风吹").out, "春天\n吹\n");
    EXPECT_EQ(Cli(f, {"mark"}, "x").status, 2);
    EXPECT_EQ(Cli(f, {"mark", "--items", f.Abs("missing.txt")}, "x").status, 2);
}

TEST(TextToolCli, BadInputGivesAResultOrANoticeAndNeverLosesText) {
    auto f = FixtureFolder::Standard();
    struct Case {
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string out;  ///< expected standard output, or a part of it after "~"
    };
    // A 60000-character line must pass through whole.
    const std::string longLine(60000, 'x');
    const Case cases[] = {
        {{"annotate"}, " \n\t ", 0, "&(&)\n#(#)\n&(&)\n"},
        {{"annotate"}, "abc", 0, "abc()\n"},
        {{"pinyin"}, "abc\n", 0, "abc\nabc\n"},
        {{"--encoding", "gbk", "annotate"}, "\x81 \xB4\xBA\xCC\xEC\x81", 0, "~&(&)\n春(chūn)\n"},  // lone lead bytes around 春天
        {{"--encoding", "gbk", "pinyin"}, "\xFF\xB4\xBA", 0, "~chūn"},
        {{"annotate"}, longLine + "春", 0, longLine + "()\n春(chūn)\n"},
        {{"merge"}, longLine, 0, longLine + "\n"},
        {{"split"}, "  ", 1, ""},
        {{"expand"}, "abc", 1, ""},
    };
    for (const auto& c : cases) {
        auto r = Cli(f, c.args, c.input);
        // Labels each failure with the command and at most the first 20 bytes of its input.
        SCOPED_TRACE(c.args.back() + " on " + c.input.substr(0, 20));
        EXPECT_EQ(r.status, c.status);
        // An expected output starting with ~ only has to appear somewhere in the output.
        if (!c.out.empty() && c.out[0] == '~') {
            EXPECT_TRUE(Has(r.out, c.out.substr(1)));
        } else {
            EXPECT_EQ(r.out, c.out);
        }
    }
}

// Characters GBK cannot hold once became "?" without a word, and split broke the line there.
TEST(TextToolCli, LostCharactersStayVisibleAreNamedAndBreakNothing) {
    auto f = FixtureFolder::Standard();
    // An emoji, a character beyond the BMP and a Hangul syllable each become 〓, are named once on
    // standard error, and do not end the sentence.
    auto r = Cli(f, {"split"}, "春天😀来了𠀀。你好한");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "春天〓来了〓。\n你好〓\n");
    EXPECT_EQ(r.err, "shizitie-cli: standard input: 3 characters that GBK cannot hold replaced by 〓: 😀 𠀀 한\n");

    r = Cli(f, {"annotate"}, "了😀");
    EXPECT_EQ(r.out, "了(le*liǎo)\n〓(〓)\n");
    EXPECT_TRUE(Has(r.err, "1 characters that GBK cannot hold replaced by 〓: 😀\n"));
}

// Bytes that were not GBK once ended up inside items and their readings: 了�(le*liǎo�).
TEST(TextToolCli, InvalidGbkBytesBecomeItemsOfTheirOwn) {
    auto f = FixtureFolder::Standard();
    // Each byte that does not start valid GBK becomes its own 〓 item and is named on standard
    // error in \x form.
    auto r = Cli(f, {"--encoding", "gbk", "annotate"}, gbk("了") + "\xFF" + gbk("春") + "\x81");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "了(le*liǎo)\n〓(〓)\n春(chūn)\n〓(〓)\n");
    EXPECT_FALSE(Has(r.out, "\xEF\xBF\xBD"));
    EXPECT_TRUE(Has(r.err, "shizitie-cli: standard input: 2 byte sequences that are not GBK replaced by 〓: \\xFF \\x81\n"));
}

TEST(TextToolCli, SampleLessonWithTheFixtureStores) {
    auto f = FixtureFolder::Standard();
    // The sample lesson is found relative to this source file.
    const std::string lesson =
        (std::filesystem::path(__FILE__).parent_path() / "../../examples/sample-lesson.txt").lexically_normal().string();

    auto r = Cli(f, {"annotate", lesson});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(Has(r.out, "春(chūn)\n天(tiān)\n来(lái)\n了(le*liǎo)\n#(#)\n")) << "the title line";
    EXPECT_TRUE(Has(r.out, "，(，)\n")) << r.out;
    EXPECT_TRUE(Has(r.out, "美(měi)\n丽()\n的()\n")) << "characters without a record stand alone";
    EXPECT_TRUE(Has(r.err, "多音字需要确定读音。\nline 4, lesson 1:4: 春天来[了]  了(le*liǎo) → le\n")) << r.err;

    r = Cli(f, {"pinyin", lesson});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 10) << "five lines, each with its pinyin line";
    EXPECT_TRUE(Has(r.out, "春天来了\nchūn tiān lái le\n")) << "the reading the sheets print";
}

}  // namespace
}  // namespace szt
