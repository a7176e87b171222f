/*
 * Tests the material lookups, together with the board layout and the shuffle the games rely on.
 * Literals are written in UTF-8 and converted with G and gbk, so each check runs on the same GBK
 * bytes the functions get from the data files.
 */
#include "games/GameMaterial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "games/BoardLayout.h"
#include "games/Shuffle.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

std::vector<std::string> G(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* s : utf8) out.push_back(gbk(s));
    return out;
}

TEST(BoardLayout, FollowsTheBoardAreaAndRefusesOneTooSmall) {
    struct Case {
        int width, height, columns, wordLength;
        std::optional<std::array<int, 4>> expected;  // cell size, rows, cells, words
    };
    // 48 cells at word length 2 give 24 words, and 70 cells at word length 3 give 23 words. The
    // last four cases must be refused.
    const Case cases[] = {
        {700, 500, 8, 2, std::array{80, 6, 48, 24}},
        {700, 500, 10, 3, std::array{64, 7, 70, 23}},
        {0, 0, 8, 2, std::nullopt},     // a board browser of 0 × 0
        {67, 500, 8, 2, std::nullopt},  // narrower than one cell
        {700, 79, 8, 2, std::nullopt},  // lower than one cell
        {700, 500, 8, 0, std::nullopt},  // no word length chosen
    };
    for (const Case& c : cases) {
        const auto layout = ComputeBoardLayout(c.width, c.height, c.columns, c.wordLength);
        ASSERT_EQ(layout.has_value(), c.expected.has_value()) << c.width << "x" << c.height;
        if (!layout) continue;
        EXPECT_EQ((std::array{layout->cellSize, layout->rows, layout->cellsPerPage, layout->itemsPerPage}), *c.expected);
    }
}

TEST(Shuffle, GivesAPermutationAndEndsEvenWhenEveryDrawIsTheSame) {
    const auto items = G({"春", "天", "来", "了", "风", "吹"});
    std::mt19937 rng(3);
    // Only the permutation property is checked, since the order depends on the draws.
    auto shuffled = ShuffleList(items, [&](unsigned) { return static_cast<unsigned>(rng()); });
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), items.begin()));
    // A clock that never moves draws the same number for every attempt.
    shuffled = ShuffleList(items, [](unsigned) { return 4u; });
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), items.begin()));
    // An empty list gives an empty result, even with the clock-based draw.
    EXPECT_TRUE(ShuffleList({}, ClockDraw).empty());
}

TEST(GameMaterial, CandidatesComponentsAndBasicWords) {
    // Lines are trimmed before the length test, so " 春风 " counts as a 4-byte word. 春天来了 matches
    // only at 8 bytes, and 天空 lacks the character.
    const auto source = G({"春天", " 春风 ", "天空", "春天来了", "大春"});
    EXPECT_EQ(FindWordCandidates(source, gbk("春"), 4, 1000), G({"春天", "春风", "大春"}));
    EXPECT_EQ(FindWordCandidates(source, gbk("春"), 4, 2), G({"春天", "春风"})) << "the limit";
    EXPECT_EQ(FindWordCandidates(source, gbk("春"), 8, 1000), G({"春天来了"}));

    // Two three-line records. The second uses the full-width comma and a trailing space, which the
    // split and trim handle.
    const auto forms = G({"的", "白,勺", "[1-5][6-8]", "明", "日，月 ", "[1-4][5-8]"});
    const CharParts parts = DecomposeChar(forms, gbk("明"));
    EXPECT_EQ(parts.parts, G({"日", "月"}));
    EXPECT_EQ(parts.groups, G({"1-4", "5-8"}));
    // 白 appears only in a component line, never as a record's first line.
    EXPECT_TRUE(DecomposeChar(forms, gbk("白")).parts.empty()) << "only character lines are keys";
    EXPECT_EQ(CharOfParts(forms, gbk("白,勺")), gbk("的"));
    // Component order matters: "勺,白" is not the component line of 的.
    EXPECT_EQ(CharOfParts(forms, gbk("勺,白")), "");
    EXPECT_EQ(CharContainingPart(forms, gbk("勺")), gbk("的"));

    const auto pairs = G({"春", "春天", "天", "天空", "春", "春风"});
    // Each basic word of 春 is appended after a full stop, while a character without pairs comes
    // back unchanged.
    EXPECT_EQ(CharWordsText(pairs, gbk("春")), gbk("春。春天。春风"));
    EXPECT_EQ(CharWordsText(pairs, gbk("来")), gbk("来"));
}

TEST(GameMaterial, ChainsFollowRunsAndEndAfterTenContinuations) {
    const auto lines = G({"没有", "有些", "些小", "***", "小时", "时候", "***", "候鸟", "***", "自己"});
    // The chain proceeds as follows. 些小 ends the first run, 小 finds 小时, 时候 ends the second run and
    // 候 finds 候鸟. No line starts with 鸟, so the chain stops there.
    EXPECT_EQ(BuildChain(lines, gbk("没"), 2), G({"没有", "有些", "些小", "小时", "时候", "候鸟"}));
    EXPECT_EQ(BuildChain(lines, gbk("自"), 2), G({"自己"}));
    // No word begins with 龘, and length 3 is neither 2 nor 4.
    EXPECT_TRUE(BuildChain(lines, gbk("龘"), 2).empty());
    EXPECT_TRUE(BuildChain(lines, gbk("没"), 3).empty());
    // A cycle of runs: one first run and at most ten continuations.
    std::vector<std::string> cycle;
    // After the first run, every 甲乙 equals a word already taken, so continuations pass them over.
    // The assertion checks that the chain is no longer than eleven runs of two words.
    for (int i = 0; i < 30; ++i) {
        cycle.push_back(gbk("甲乙"));
        cycle.push_back(gbk("乙甲"));
        cycle.push_back("***");
    }
    cycle.push_back(gbk("甲丙"));
    EXPECT_LE(BuildChain(cycle, gbk("甲"), 2).size(), 2u * 11);
}

}  // namespace
}  // namespace szt
