/*
 * Checks the line tools against fixed cases, and checks SplitSentences byte for byte against a
 * direct replacement version on random texts from a fixed seed. The digit tests cover the texts
 * that version leaves out: digit runs equal to its ending codes.
 */
#include "text/LineTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "text/GbkSearch.h"
#include "text/Trim.h"

#include "testing/GbkLiteral.h"

namespace szt {
namespace {

TEST(LineTools, SplitSentences) {
    struct Case {
        const char* text;
        const char* lines;
    };
    const Case cases[] = {
        {"他说：“走吧。”我们走了。", "他说：“走吧。”\n我们走了。\n"},
        {"真的？”是的！”好……走吧", "真的？”\n是的！”\n好……\n走吧\n"},
        {"He said \"Go.\" We went? Yes! 3.5 is fine......ok", "He said \"Go.\"\nWe went?\nYes!\n3.5 is fine......\nok\n"},
        {"  ", ""},
    };
    // The case of blanks only shows that lines trimming to nothing are dropped, which leaves an
    // empty result.
    for (const auto& c : cases) EXPECT_EQ(SplitSentences(gbk(c.text)), gbk(c.lines)) << c.text;
}

// The rule as it reads, with its code numbers for the quoted endings: right on every text
// without digits, which is where the pieces must agree with it byte for byte.
std::string LiteralSplitSentences(std::string t) {
    const std::pair<std::string, std::string> codes[] = {
        {gbk("。”"), "67981"}, {gbk("？”"), "67982"}, {gbk("！”"), "67983"}};
    // Each quoted ending becomes a code and a break, so its inner stop or mark gets no break of
    // its own when the plain marks are handled next.
    for (const auto& [ending, code] : codes) ReplaceAll(t, ending, code + "\n");
    for (const char* mark : {"。", "？", "！", "……"}) ReplaceAll(t, gbk(mark), gbk(mark) + "\n");
    const std::pair<std::string, std::string> asciiCodes[] = {{".\"", "67986"}, {"?\"", "67987"}, {"!\"", "67988"}};
    for (const auto& [ending, code] : asciiCodes) ReplaceAll(t, ending, code + "\n");
    for (const char* mark : {"?", "!", "......"}) ReplaceAll(t, mark, std::string(mark) + "\n");
    // Codes go back to their endings only after every break is in place; a code's digits already
    // in the text would come back as an ending too.
    for (const auto& [ending, code] : codes) ReplaceAll(t, code, ending);
    for (const auto& [ending, code] : asciiCodes) ReplaceAll(t, code, ending);
    std::string out;
    for (const auto& line : LinesOf(t + "\n"))
        if (!Trim(line).empty()) out += Trim(line) + "\n";
    return out;
}

TEST(LineTools, SplitSentencesKeepsEveryDigitRun) {
    // These once were the codes of the quoted endings and came out as "。”" and the like.
    for (const char* digits : {"67981", "67982", "67983", "67986", "67987", "67988", "679812"}) {
        // The text ends in a full stop, so the only change expected is one break after it; 679812
        // holds a code followed by another digit.
        const std::string text = gbk("电话") + digits + gbk("号。");
        EXPECT_EQ(SplitSentences(text), text + "\n") << digits;
    }
    EXPECT_EQ(SplitSentences(gbk("他说：“67981。”")), gbk("他说：“67981。”\n"));
}

TEST(LineTools, SplitSentencesGivesTheLiteralRuleBytes) {
    // The lone bytes A1 and 81 can pair with the first byte of the next part, so the random texts
    // also cover misaligned characters.
    const std::vector<std::string> parts = {gbk("。"), gbk("？"), gbk("！"), gbk("”"), gbk("…"), gbk("春"), gbk("说："),
                                            ".", "?", "!", "\"", "a", " ", "\n", "\xA1", "\x81", "\t"};
    std::mt19937 rng(11);
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        for (size_t k = rng() % 14; k > 0; --k) text += parts[rng() % parts.size()];
        ASSERT_EQ(SplitSentences(text), LiteralSplitSentences(text)) << text;
    }
}

TEST(LineTools, SplitAtSymbol) {
    struct Case {
        const char* symbol;
        const char* text;
        const char* lines;
    };
    const Case cases[] = {
        {"，", "春天，夏天，秋天", "春天，\n夏天，\n秋天\n"},
        {"空格", "春天 夏天　　秋天  冬天", "春天\n夏天\n秋天\n冬天\n"},
        {"句末标点", "春天来了。\t燕子飞回来了！", "春天来了。\n燕子飞回来了！\n"},
        {" ", "a b", "a\nb\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitAtSymbol(gbk(c.text), gbk(c.symbol)), gbk(c.lines)) << c.symbol;
}

TEST(LineTools, MergeLines) {
    struct Case {
        const char* text;
        const char* rows;
    };
    // In the fourth case, "a&b" plus the 28-byte line measures 32 bytes once "&" counts as two,
    // which is not below 32, so the rows stay apart.
    const Case cases[] = {
        {"0123456789\n0123456789\n0123456789", "0123456789&0123456789\n0123456789\n"},
        {"\n  0123456789\t\r\n\n", "0123456789\n"},
        {"0123456789012345678901234567890123", "0123456789012345678901234567890123\n"},  // one long line
        {"a&b\n0123456789012345678901234567", "a&b\n0123456789012345678901234567\n"},     // "&" counts two bytes
        {"", "\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(MergeLines(c.text), c.rows) << c.text;
}

TEST(LineTools, ShuffleKeepsEveryLineOnceAndDropsShortAndRepeatedOnes) {
    std::mt19937 rng(7);
    EXPECT_EQ(ShuffleLines(gbk("春天"), rng), gbk("春天\n"));
    // The empty line and the one-byte "a" are dropped, and 天地 appears only once.
    const std::string shuffled = ShuffleLines(gbk("天地\n\na\n春风\n天地\n人民\n大人"), rng);
    std::vector<std::string> lines = LinesOf(shuffled);
    std::sort(lines.begin(), lines.end());
    std::vector<std::string> expected = {gbk("天地"), gbk("春风"), gbk("人民"), gbk("大人")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lines, expected);
    bool someOtherOrder = false;
    // Up to 20 shuffles, since a single shuffle may keep the original order.
    for (int i = 0; i < 20 && !someOtherOrder; ++i)
        someOtherOrder = ShuffleLines(gbk("天地\n春风\n人民\n大人"), rng) != gbk("天地\n春风\n人民\n大人\n");
    EXPECT_TRUE(someOtherOrder);
}

TEST(LineTools, MarkedItemsDropEmptyAndRepeatedLines) {
    // Tabs go, the repeated 春天 keeps its first place, and a one-character line stays.
    EXPECT_EQ(MarkedItemsOf(gbk("春天\n\n春天\n\t大熊猫\t\n春")), (std::vector<std::string>{gbk("春天"), gbk("大熊猫"), gbk("春")}));
}

}  // namespace
}  // namespace szt
