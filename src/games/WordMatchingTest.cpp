/*
 * Tests the word matching game: the words found for the current characters, how they split into
 * pages, the generated page, picking cells into slots, refusing wrong words, the hint, and the
 * notices for empty or impossible boards. Start and Make in the fixture stand for a player
 * choosing two-character words and clicking a word's cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "games/GameFiles.h"
#include "games/GameFixture.h"
#include "games/GameMaterial.h"

namespace szt {
namespace {

class WordMatchingTest : public GameFixture {
protected:
    // Always plays two-character words and waits for the board generator to finish.
    void Start(std::vector<const char*> chars) {
        for (const char* c : chars) app.CurrentCharList.push_back(gbk(c));
        frame.OnCommand(CommandIds::ID_LLK_CIYU_2);
        frame.OnCommand(CommandIds::ID_LLK_CIYU);
        Generate();
    }
    /// Clicks the cells of `word` on the shown page.
    void Make(const std::string& word) {
        // One taken list is shared by all the characters of a word, so CellOf can pick a different
        // cell for each one.
        std::vector<int> taken;
        for (const auto& c : WordCharacters(word)) Click(CellOf(c, taken));
    }
};

TEST_F(WordMatchingTest, EveryWordOfTheBoardIsFoundAndTheLastEndsTheGame) {
    Start({"春", "风"});
    // 春: 春天 春风; 风: 大风 风车 — four words, 8 cells a page, two words a page... of 8.
    ASSERT_EQ(game->GameWords.size(), 4u);
    EXPECT_EQ(game->ItemsPerPage, 8);
    EXPECT_EQ(game->PageCount, 1);
    EXPECT_EQ(platform.gameBrowser.Current(), GamePagePath(app.Paths(), 1));
    std::ifstream page(GamePagePath(app.Paths(), 1), std::ios::binary);
    std::stringstream html;
    html << page.rdbuf();
    // The generated page links each cell to a clickhanzi: index and draws it with its black image.
    EXPECT_NE(html.str().find("<td><a href=\"clickhanzi:7\"><img id=\"7\"  src=\".\\png\\Black-HZ7.png\" width=50 "
                              "height=50 /></a></td>\n\n"),
              std::string::npos);
    // Sorted, the board cells must equal the characters of all the words, each as often as it
    // occurs.
    std::vector<std::string> cells = game->BoardCells;
    std::sort(cells.begin(), cells.end());
    std::vector<std::string> expected;
    for (const auto& w : game->GameWords)
        for (const auto& c : WordCharacters(w)) expected.push_back(c);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(cells, expected) << "the page holds exactly the characters of its words";

    const std::vector<std::string> words = game->GameWords;
    for (size_t i = 0; i < words.size(); ++i) {
        Make(words[i]);
        EXPECT_EQ(game->PageFoundWords.size(), std::min(i + 1, words.size())) << i;
    }
    // After every word is made, all the cells are empty and the finish notice shows.
    EXPECT_TRUE(std::all_of(game->BoardCells.begin(), game->BoardCells.end(), [](auto& c) { return c.empty(); }));
    EXPECT_EQ(Notice(), gbk("您已经完成游戏！"));
    // The found-words box lists the words in the order they were made, one per line.
    EXPECT_EQ(platform.gameFoundWords.GetText(), words[0] + "\n" + words[1] + "\n" + words[2] + "\n" + words[3] + "\n");
}

TEST_F(WordMatchingTest, PagesFollowOneAnotherAndPicksReadInSlotOrder) {
    // A width of 250 + 60 + 8 × 50 = 710 at height 50 fits one row of cells, which holds four
    // words a page.
    game->OnResize(250 + 60 + 8 * 50, 50);  // one row: four words a page
    Start({"春", "风", "大", "车"});
    ASSERT_EQ(game->GameWords.size(), 6u);  // 春天 春风 大风 风车 大人 车轮
    // 6 words at 4 a page give (6 + 3) / 4 = 2 pages.
    ASSERT_EQ(game->PageCount, 2);
    ASSERT_EQ(game->PageItems().size(), 2u);
    EXPECT_EQ(game->PageItems()[1], gbk("第2页"));

    // Picking a picked cell unpicks it; the next pick fills the lowest empty slot.
    std::vector<int> taken;
    const std::string first = game->GameWords[0];
    const auto chars = WordCharacters(first);
    const int a = CellOf(chars[0], taken), b = CellOf(chars[1], taken);
    // A second click on a picked cell unpicks it and frees slot 0.
    Click(b);
    Click(b);
    EXPECT_TRUE(game->Slots[0].Empty());
    Click(a);
    Click(b);
    EXPECT_EQ(game->PageFoundWords, std::vector<std::string>{first});
    // Once a cell is part of a found word, clicking it fills no slot.
    Click(a);  // a used cell does nothing
    EXPECT_TRUE(game->Slots[0].Empty());
    // The fourth word completes page 1, so the game moves to the second page, shows its file,
    // selects it in the list and clears the page's found words.
    for (size_t w = 1; w < 4; ++w) Make(game->GameWords[w]);
    EXPECT_EQ(game->PageIndex, 1) << "page 1 done";
    EXPECT_EQ(platform.gameBrowser.Current(), GamePagePath(app.Paths(), 2));
    EXPECT_EQ(game->SelectedPage(), std::optional<size_t>(1));
    EXPECT_TRUE(game->PageFoundWords.empty());
    for (size_t w = 4; w < 6; ++w) Make(game->GameWords[w]);
    EXPECT_EQ(Notice(), gbk("您已经完成游戏！"));
}

TEST_F(WordMatchingTest, AWrongWordIsRefusedAndTheHintShowsAWordThatIsLeft) {
    Start({"春", "风"});
    std::vector<int> taken;
    // 天 and 车 make no word, so both slots are cleared with the improper-word notice.
    Click(CellOf(gbk("天"), taken));
    Click(CellOf(gbk("车"), taken));
    EXPECT_EQ(Notice(), gbk("组词不恰当！"));
    EXPECT_TRUE(game->Slots[0].Empty() && game->Slots[1].Empty());
    const size_t scripts = platform.gameBrowser.scripts.size();
    // The hint runs two scripts, one for each cell of a word still left, turning them blue, and
    // writes that word into the found-words box.
    frame.OnCommand(CommandIds::ID_GAME_HELP);
    const std::string hint = game->FindHintWord();
    ASSERT_FALSE(hint.empty());
    EXPECT_EQ(platform.gameBrowser.scripts.size(), scripts + 2) << "both cells of the word turn blue";
    EXPECT_NE(platform.gameBrowser.scripts.back().find("Blue-HZ"), std::string::npos);
    EXPECT_EQ(platform.gameFoundWords.GetText(), hint + "\n");
}

TEST_F(WordMatchingTest, NoWordsNoLengthOrNoBoardGiveANotice) {
    app.CurrentCharList = {gbk("龘")};
    frame.OnCommand(CommandIds::ID_LLK_CIYU_2);
    frame.OnCommand(CommandIds::ID_LLK_CIYU);
    // 龘 finds no words, so the gray blank page shows.
    EXPECT_EQ(Notice(), gbk("没有找到适合的词语！"));
    EXPECT_EQ(platform.gameBrowser.Current(), app.Paths().Get(PathId::GrayBlankHtml));

    app.CurrentCharList = {gbk("春")};
    // A board browser of 0 × 0 fits no board: the area-too-small notice shows and no job starts.
    game->OnResize(0, 0);  // a board browser of 0 × 0
    frame.OnCommand(CommandIds::ID_LLK_CIYU);
    EXPECT_EQ(Notice(), gbk("游戏区域太小，无法显示棋盘！"));
    EXPECT_FALSE(app.JobRunning());
    // Clicking a cell or asking for help without a board must do nothing.
    Click(0);  // no board: nothing happens
    frame.OnCommand(CommandIds::ID_GAME_HELP);
}

}  // namespace
}  // namespace szt
