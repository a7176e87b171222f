#include "text/GbkSearch.h"

#include <gtest/gtest.h>

#include "testing/GbkLiteral.h"

namespace szt {
namespace {

TEST(GbkSearch, NeverMatchesAcrossACharacterBoundary) {
    // 春 = B4 BA, 松 = CB C9; "BA CB" straddles the two characters.
    std::string text = gbk("春松");
    EXPECT_EQ(text.find("\xBA\xCB"), 1u);
    EXPECT_EQ(Find(text, "\xBA\xCB"), npos);
    // 瓣 is B0 EA; in "A"+"瓣" no byte pair shifted by one may match.
    std::string shifted = "\xB0" + gbk("瓣");  // a lone lead byte, then 瓣
    EXPECT_EQ(Find(shifted, gbk("瓣")), npos) << "B0 B0 is one character, EA stands alone";
}

TEST(GbkSearch, FindsFromAPositionAndCountsBytes) {
    std::string text = gbk("春天，春风");
    EXPECT_EQ(Find(text, gbk("春")), 0u);
    EXPECT_EQ(Find(text, gbk("春"), 2), 6u);
    EXPECT_EQ(Find(text, gbk("夏")), npos);
    EXPECT_EQ(Find(text, ""), 0u);
    EXPECT_TRUE(Contains(text, gbk("春风")));
    EXPECT_FALSE(Contains("", gbk("春")));
}

TEST(GbkSearch, ReplaceAllReplacesEveryAlignedOccurrence) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
        size_t count;
    } cases[] = {
        {"春天春天", "春", "鄹", "鄹天鄹天", 2},
        {"春天", "夏", "鄹", "春天", 0},
        {"aaa", "aa", "b", "ba", 1},
        {"春松", "", "x", "春松", 0},
    };
    for (const auto& c : cases) {
        std::string text = gbk(c.text);
        EXPECT_EQ(ReplaceAll(text, gbk(c.from), gbk(c.to)), c.count) << c.text;
        EXPECT_EQ(text, gbk(c.expected)) << c.text;
    }
    std::string straddle = gbk("春松");
    EXPECT_EQ(ReplaceAll(straddle, "\xBA\xCB", "!!"), 0u);
    EXPECT_EQ(straddle, gbk("春松"));
}

}  // namespace
}  // namespace szt
