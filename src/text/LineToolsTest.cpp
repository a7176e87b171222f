#include "text/LineTools.h"

#include <gtest/gtest.h>

#include <algorithm>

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
    for (const auto& c : cases) EXPECT_EQ(SplitSentences(gbk(c.text)), gbk(c.lines)) << c.text;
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
    const std::string shuffled = ShuffleLines(gbk("天地\n\na\n春风\n天地\n人民\n大人"), rng);
    std::vector<std::string> lines = LinesOf(shuffled);
    std::sort(lines.begin(), lines.end());
    std::vector<std::string> expected = {gbk("天地"), gbk("春风"), gbk("人民"), gbk("大人")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lines, expected);
    bool someOtherOrder = false;
    for (int i = 0; i < 20 && !someOtherOrder; ++i)
        someOtherOrder = ShuffleLines(gbk("天地\n春风\n人民\n大人"), rng) != gbk("天地\n春风\n人民\n大人\n");
    EXPECT_TRUE(someOtherOrder);
}

TEST(LineTools, MarkedItemsDropEmptyAndRepeatedLines) {
    EXPECT_EQ(MarkedItemsOf(gbk("春天\n\n春天\n\t大熊猫\t\n春")), (std::vector<std::string>{gbk("春天"), gbk("大熊猫"), gbk("春")}));
}

}  // namespace
}  // namespace szt
