#include "text/NumberReading.h"

#include <gtest/gtest.h>

#include "testing/GbkLiteral.h"

namespace szt {
namespace {

// One row per rule of reading a number, the borderline ones included.
TEST(NumberReading, NumbersReadAsChineseReadsThem) {
    struct Case {
        const char* written;
        const char* read;
    } cases[] = {
        {"12", "十二"},                   // 10–19 start with 十
        {"20棵", "二十棵"},
        {"25", "二十五"},
        {"110", "一百一十"},              // 十 keeps its 一 after a hundred
        {"105", "一百零五"},              // a gap reads 零 once
        {"1050", "一千零五十"},
        {"1200", "一千二百"},             // trailing zeros are not read
        {"10000", "一万"},
        {"10500", "一万零五百"},
        {"100000", "十万"},
        {"0", "零"},
        {"1,200", "一千二百"},            // thousands separated by commas
        {"100,000,000", "一亿"},
        {"2024年", "二零二四年"},         // a year: digit by digit
        {"25年", "二十五年"},             // a count of years is no year
        {"3.5", "三点五"},                // decimals
        {"0.05", "零点零五"},
        {"第3.", "第三."},                // a point with no digit after ends the number
        {"50%", "百分之五十"},            // percentages
        {"12.5％", "百分之十二点五"},
        {"8:30", "八点三十"},             // clock times
        {"8:05", "八点零五"},
        {"8:00", "八点"},
        {"2:30", "两点三十"},
        {"25:70", "二十五:七十"},         // no clock time
        {"0571", "零五七一"},             // codes: a leading zero,
        {"123456789", "一二三四五六七八九"},  // more than eight digits,
        {"2024-03-12", "二零二四-零三-一二"},  // digits joined by hyphens
        {"1 2 3", "一 二 三"},            // or blanks
        {"03月05日", "三月五日"},         // a date's leading zero is not read
        {"３月１２日", "三月十二日"},     // full-width digits read as ASCII ones
        {"2只", "两只"},                  // a lone 2 before a measure word
        {"2点", "两点"},
        {"2月2日", "二月二日"},            // …but not in a date
        {"第2课", "第二课"},              // …but an ordinal stays 二
        {"2年级", "二年级"},
        {"12只", "十二只"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadNumbers(gbk(c.written)), gbk(c.read)) << c.written;
    EXPECT_EQ(ReadNumbers(gbk("12"), NumberStyle::DigitByDigit), gbk("一二"));
}

TEST(NumberReading, NumeralsComeWithTheirReadings) {
    auto n = ReadNumberAt(gbk("共50%的"), 2);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->end, 5u) << "the percent sign is read with the number";
    std::string readings;
    for (const auto& r : n->readings) readings += r + " ";
    EXPECT_EQ(readings, gbk("bǎi fēn zhī wǔ shí "));
    n = ReadNumberAt("7-8", 0);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->chars, (std::vector<std::string>{gbk("七"), "-", gbk("八")}));
    EXPECT_EQ(n->readings[1], "") << "a code's joiner has no reading";
    EXPECT_FALSE(ReadNumberAt("a1", 0));
    EXPECT_EQ(DigitAt(gbk("９"), 0), 9);
}

}  // namespace
}  // namespace szt
