/*
 * Checks the information line against records with each mix of synonym and antonym, and checks the
 * order and filtering of the words with a character.
 */
#include "library/CharacterInformation.h"

#include <gtest/gtest.h>

#include "testing/GbkLiteral.h"

namespace szt {
namespace {

using Strings = std::vector<std::string>;

TEST(CharacterInformationTest, TheLineShowsSynonymsAndAntonymsOnlyWhereTheRecordHasThem) {
    Strings lines;
    // Each record is six lines long, and the "*" in dà*dài must come out as a blank.
    for (const Strings& r : std::vector<Strings>{{"大", "dà*dài", "大", "3", "巨", "小"},
                                                 {"春", "chūn", "日", "9", "", "秋"},
                                                 {"美", "měi", "羊", "9", "丽", ""},
                                                 {"了", "le liǎo", "乙", "2", "", ""}})
        for (const std::string& l : r) lines.push_back(gbk(l));
    // " 春 " is trimmed before the lookup. 夏 has no record and the empty character finds none, so
    // both give an empty line.
    struct Case {
        const char* character;
        const char* line;
    } cases[] = {
        {"大", "拼音:dà dài 部首:大 笔画:3\n近义:巨 反义:小"},
        {" 春 ", "拼音:chūn 部首:日 笔画:9\n反义:秋"},
        {"美", "拼音:měi 部首:羊 笔画:9\n近义:丽"},
        {"了", "拼音:le liǎo 部首:乙 笔画:2\n"},
        {"夏", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(InformationLine(lines, gbk(c.character)), gbk(c.line)) << c.character;
    // A record cut short by the end of the list has no line.
    EXPECT_EQ(InformationLine({gbk("春"), "chun"}, gbk("春")), "");
}

TEST(CharacterInformationTest, WordsWithTheCharacterStartWithItsExampleWord) {
    const Strings words = {gbk("春暖花开"), gbk("大春天"), gbk("春风"), gbk("春天"), gbk("天空")};
    // 春暖花开 has four characters and is too long, the second 春天 repeats the example word, and 天空
    // lacks 春.
    EXPECT_EQ(WordsWithCharacter(gbk("春"), gbk("春天"), words), (Strings{gbk("春天"), gbk("大春天"), gbk("春风")}));
    // An example word without the character is not listed.
    EXPECT_EQ(WordsWithCharacter(gbk("空"), gbk("春天"), words), (Strings{gbk("天空")}));
    EXPECT_TRUE(WordsWithCharacter("", "", words).empty());
}

}  // namespace
}  // namespace szt
