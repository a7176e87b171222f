/*
 * Tests the games the player solves by swapping cells (word chain and sentence assembly) and the
 * character assembly game, each driven through frame commands, clicks on the board and timer
 * ticks. Swap and Solve in the fixture put the board in order the way a player would, and each
 * test then checks CorrectPrefix, the found words and the notices.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "games/GameFiles.h"
#include "games/GameFixture.h"

namespace szt {
namespace {

class SwapGamesTest : public GameFixture {
protected:
    /// Swaps cells a and b by two clicks and lets the check run.
    void Swap(int a, int b) {
        // A swap is two clicks, and the check only runs after the timer advances 100 ms.
        Click(a);
        Click(b);
        platform.timers.Advance(100);
    }
    /// Puts every cell in its place by swaps, left to right.
    void Solve() {
        // Works like a selection sort: for each position not yet right, it swaps in the first
        // later cell that has the wanted text.
        for (size_t p = 0; p < game->SolutionCells.size(); ++p) {
            if (game->BoardCells[p] == game->SolutionCells[p]) continue;
            for (size_t q = p + 1; q < game->BoardCells.size(); ++q)
                if (game->BoardCells[q] == game->SolutionCells[p]) {
                    Swap(static_cast<int>(p), static_cast<int>(q));
                    break;
                }
        }
    }
};

TEST_F(SwapGamesTest, AChainSolvedBySwapsIsAcceptedAndAWrongOrderIsNot) {
    app.CurrentCharList = {gbk("春")};
    frame.OnCommand(CommandIds::ID_LLK_CIYU_2);
    // With two-character words, 春 yields the chain 春天, 天空, 空气; its six cells are the words'
    // characters in order.
    frame.OnCommand(CommandIds::ID_CIYU_JIELONG);
    Generate();
    ASSERT_EQ(game->ChainWords, (std::vector<std::string>{gbk("春天"), gbk("天空"), gbk("空气")}));
    ASSERT_EQ(game->SolutionCells.size(), 6u);
    // Only the cells after the first are shuffled.
    EXPECT_EQ(game->BoardCells[0], gbk("春")) << "the chain's first character stays first";
    EXPECT_EQ(platform.gameBrowser.Current(), GamePagePath(app.Paths(), 1));

    Solve();
    ASSERT_EQ(game->CorrectPrefix, 6);
    EXPECT_EQ(Notice(), gbk("您已经完成词语接龙游戏！"));
    EXPECT_EQ(game->ChainFoundWords, (std::vector<std::string>{gbk("春天"), gbk("天空"), gbk("空气")}));
    // The correct part is locked.
    Click(0);
    EXPECT_TRUE(game->Slots[0].Empty());
}

TEST_F(SwapGamesTest, AWrongOrderIsNotAccepted) {
    app.CurrentCharList = {gbk("春")};
    frame.OnCommand(CommandIds::ID_LLK_CIYU_2);
    frame.OnCommand(CommandIds::ID_CIYU_JIELONG);
    Generate();
    // The solution is 春天天空空气, so this board differs only in its last two cells.
    game->BoardCells = {gbk("春"), gbk("天"), gbk("天"), gbk("空"), gbk("气"), gbk("空")};
    // This swap gives 春气天空天空, which is correct only in its first cell.
    Swap(1, 4);
    EXPECT_EQ(game->CorrectPrefix, 1);
    // Swapping back gives 春天天空气空: four cells match before 气 meets 空, and each fully correct word
    // is counted as found.
    Swap(4, 1);  // back: the two last cells still in the wrong order
    EXPECT_EQ(game->CorrectPrefix, 4);
    EXPECT_NE(Notice(), gbk("您已经完成词语接龙游戏！"));
    EXPECT_EQ(game->ChainFoundWords, (std::vector<std::string>{gbk("春天"), gbk("天空")}));
    // The hint shows the cell that belongs next.
    EXPECT_EQ(game->NextExpectedText(), gbk("空"));
    // With the hint on, swapping the last two cells completes the chain.
    game->Hint(true);
    Swap(4, 5);
    EXPECT_EQ(game->CorrectPrefix, 6);
}

TEST_F(SwapGamesTest, ThreeCharacterWordsHaveNoChain) {
    app.CurrentCharList = {gbk("春")};
    frame.OnCommand(CommandIds::ID_LLK_CIYU_3);
    frame.OnCommand(CommandIds::ID_CIYU_JIELONG);
    EXPECT_EQ(Notice(), gbk("没有可以使用的词语！"));
    EXPECT_EQ(platform.gameBrowser.Current(), app.Paths().Get(PathId::GrayBlankHtml));
    EXPECT_TRUE(game->PageItems().empty());
}

TEST_F(SwapGamesTest, ASentenceIsAssembledBySwaps) {
    const auto here = std::filesystem::current_path();
    // The sentence file is read from the working folder, so the test switches to the fixture's
    // folder and restores the old one after generating.
    std::filesystem::current_path(f.Path());
    std::ofstream("句子.txt") << "春\n春天来了，风吹。\n";
    frame.OnCommand(CommandIds::ID_COMBINE_SENTENCE);
    Generate();
    std::filesystem::current_path(here);
    // The line 春 is two GBK bytes and is dropped, which leaves one sentence and so one page.
    ASSERT_EQ(game->PageItems().size(), 1u) << "a line of two bytes is no sentence";
    // 春天来了，风吹。 splits into eight tokens, with the comma fifth.
    ASSERT_EQ(game->SolutionCells.size(), 8u);
    EXPECT_EQ(game->SolutionCells[4], gbk("，"));
    game->BoardCells = game->SolutionCells;
    std::swap(game->BoardCells[6], game->BoardCells[7]);
    // Two swaps of the same cells restore the board, and the check still runs each time.
    Swap(1, 2);
    Swap(1, 2);
    // The board is correct only up to its sixth cell, because cells 6 and 7 were swapped.
    EXPECT_EQ(game->CorrectPrefix, 6) << "the wrong end is not accepted";
    Swap(6, 7);
    EXPECT_EQ(game->CorrectPrefix, 8);
    EXPECT_EQ(Notice(), gbk("您已经完成句子拼装游戏！"));
}

TEST_F(SwapGamesTest, MissingSentencesGiveTheNotice) {
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(f.Path());
    // The first command runs with no sentence file and the second with a file holding only an
    // empty line; both end in the no-sentences notice.
    frame.OnCommand(CommandIds::ID_COMBINE_SENTENCE);
    std::ofstream("句子.txt") << "\n";
    frame.OnCommand(CommandIds::ID_COMBINE_SENTENCE);
    std::filesystem::current_path(here);
    EXPECT_EQ(Notice(), gbk("没有可以使用的句子！"));
}

TEST_F(SwapGamesTest, ACharacterIsAssembledFromItsComponentsInOrder) {
    app.CurrentCharList = {gbk("明")};
    frame.OnCommand(CommandIds::ID_HANZI_LLK);
    Generate();
    ASSERT_EQ(game->BoardCells.size(), 2u);
    // 明 decomposes into two cells, one of them 明1; the other cell's text is not checked.
    const int first = game->BoardCells[0] == gbk("明1") ? 0 : 1;
    // Clicking the parts in the wrong order gives the wrong-combination notice.
    Click(1 - first);
    Click(first);
    EXPECT_EQ(Notice(), gbk("组合方式错误！"));
    Click(first);
    Click(1 - first);
    // The right order empties both cells and adds 明 to the found-words box.
    EXPECT_TRUE(game->BoardCells[0].empty() && game->BoardCells[1].empty());
    EXPECT_NE(platform.gameFoundWords.GetText().find(gbk("明")), std::string::npos);

    // A character with no usable decomposition leaves the page without cells.
    app.CurrentCharList = {gbk("龘")};
    frame.OnCommand(CommandIds::ID_HANZI_LLK);
    EXPECT_EQ(Notice(), gbk("没有找到适合的汉字！"));
    app.CurrentCharList.clear();
    frame.OnCommand(CommandIds::ID_HANZI_LLK);
    EXPECT_EQ(Notice(), gbk("没有可以使用的汉字！"));
}

}  // namespace
}  // namespace szt
