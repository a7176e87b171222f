/*
 * Checks the dictation text rules on GBK literals: which lines count as pinyin, which lines
 * dictation keeps, that shuffling keeps each distinct line once, and the combo and smart-interval
 * values.
 */
#include "media/DictationText.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "testing/GbkLiteral.h"

namespace szt {
namespace {

TEST(DictationTextTest, PinyinLinesAreThoseWithPinyinLetters) {
    EXPECT_TRUE(IsPinyinLine("chun tian"));
    EXPECT_TRUE(IsPinyinLine(gbk("春天 a")));
    // Upper-case letters and digits are outside the letter set too.
    EXPECT_FALSE(IsPinyinLine("crsvw CRS 123")) << "c r s v w alone make no pinyin line";
    EXPECT_FALSE(IsPinyinLine(gbk("春天来了。")));
    // 猘 (AA 61) has the trail byte 0x61 ('a'), which is part of a character, not a letter.
    EXPECT_FALSE(IsPinyinLine(std::string("\xAA\x61", 2) + gbk("了")));
}

TEST(DictationTextTest, DictationReadsTheChineseLinesOnly) {
    // Only the two Chinese lines survive: tabs and blanks are trimmed, the tone-marked pinyin line
    // has lower-case letters, and blank lines are dropped.
    const std::string box = gbk("  春天来了。\t\n\nchūn tiān lái le\n小草绿了。\n   \n");
    EXPECT_EQ(DictationLines(box), (std::vector<std::string>{gbk("春天来了。"), gbk("小草绿了。")}));
    EXPECT_TRUE(DictationLines("ni hao\n\n").empty());
    EXPECT_TRUE(DictationLines("").empty());
}

TEST(DictationTextTest, ShuffleKeepsEachDistinctLineOnce) {
    const std::string shuffled = ShuffleLines("a\nbb\nbb\ncc\n");
    // "a" is one byte and the second "bb" is a duplicate, so two lines remain, in either order.
    EXPECT_TRUE(shuffled == "bb\ncc\n" || shuffled == "cc\nbb\n") << shuffled;
    EXPECT_EQ(ShuffleLines(""), "");
    std::string many;
    for (int i = 10; i < 60; ++i) many += std::to_string(i) + "\n";
    // Fifty two-digit lines make the shuffle place many entries; sorting both lists shows that
    // none is lost or added.
    std::string out = ShuffleLines(many);
    std::vector<std::string> a, b;
    for (size_t p = 0, q; (q = many.find('\n', p)) != std::string::npos; p = q + 1) a.push_back(many.substr(p, q - p));
    for (size_t p = 0, q; (q = out.find('\n', p)) != std::string::npos; p = q + 1) b.push_back(out.substr(p, q - p));
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
}

TEST(DictationTextTest, ComboTextsLoseTheirUnit) {
    EXPECT_EQ(ComboNumber(gbk("3次"), gbk("次")), 3);
    EXPECT_EQ(ComboNumber(gbk("20秒"), gbk("秒")), 20);
    EXPECT_EQ(ComboNumber(gbk("次"), gbk("次")), 0);
    EXPECT_EQ(ComboNumber(gbk("5次x"), gbk("次")), 5);
    EXPECT_EQ(ComboNumber("abc", gbk("次")), 0);
}

TEST(DictationTextTest, SmartIntervalGrowsWithTheSentence) {
    const std::vector<std::string> marks = {gbk("。"), gbk("，")};
    // Level 2, the first sentence of ten characters: 5 bytes of prefix + 20.
    const PlayPlan ten = SmartInterval(gbk("第1句。一二三四五六七八九十"), 2, marks);
    EXPECT_EQ(ten.playCount, 4);
    EXPECT_EQ(ten.intervalMs, 4000);
    // "好。 " loses its blank and "。", which leaves 2 bytes, under 5, so level 3 gives 3 plays at
    // 3000 ms.
    const PlayPlan shortText = SmartInterval(gbk("好。 "), 3, marks);  // 2 bytes
    EXPECT_EQ(shortText.playCount, 3);
    EXPECT_EQ(shortText.intervalMs, 3000);
    const PlayPlan middle = SmartInterval(gbk("春　天来"), 1, marks);  // 6 bytes
    EXPECT_EQ(middle.playCount, 2);
    EXPECT_EQ(middle.intervalMs, 2000);
}

}  // namespace
}  // namespace szt
