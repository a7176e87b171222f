/*
 * Fills the game pane's board for each game: it orders the cells, writes one picture per cell for
 * each style the game uses, and writes the board page files. Word matching shuffles each page's
 * characters separately and writes one page file per page. The other games write a single page
 * that covers all cells. The picture keys are the cell texts, except in character assembly, where
 * a 6-byte cell is turned into its character plus the component's position.
 */
#include "games/GameGenerators.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/CKadoHanZiApp.h"
#include "app/PictureBatch.h"
#include "games/CHanZiGameDlg.h"
#include "games/GameFiles.h"
#include "games/GameMaterial.h"
#include "text/Encoding.h"
#include "text/Trim.h"

namespace szt {
namespace {

// One picture style to write: the name that goes into the file name, and the kinds handed to every
// picture job of that style.
struct StyleChain {
    const char* style;
    std::vector<int> kinds;
    int drawKind;  ///< the look a missing character is drawn in; 0: none
};

void WriteCellPictures(CKadoHanZiApp& app, const std::vector<std::string>& keys, const std::vector<StyleChain>& styles) {
    std::error_code ec;
    // Creates the folder of the "Black" picture of cell 0. The error code overload keeps a failure
    // from throwing.
    std::filesystem::create_directories(std::filesystem::path(CellPicturePath(app.Paths(), "Black", 0)).parent_path(), ec);
    std::vector<PictureJob> jobs;
    jobs.reserve(keys.size() * styles.size());
    // Writes one job per key and style, named by the key's index, so key i becomes picture HZi in
    // every style. For example, 10 keys and 5 styles give 50 jobs.
    for (size_t i = 0; i < keys.size(); ++i)
        for (const auto& s : styles)
            jobs.push_back({keys[i], CellPicturePath(app.Paths(), s.style, static_cast<int>(i)), s.kinds, {}, s.drawKind});
    WritePictures(app, jobs);
    char text[64];
    // The number in the notice is the key count, which is the number of cells written.
    std::snprintf(text, sizeof text, "正在生成第%d个汉字", static_cast<int>(keys.size()));
    app.PostNotice(3, Utf8ToGbk(text), 1);
}

/// The first cell followed by the others shuffled, so the board starts where the answer does.
std::vector<std::string> FirstThenShuffled(const std::vector<std::string>& cells, const ShuffleDraw& draw) {
    // An empty list has no front, so it returns early.
    if (cells.empty()) return {};
    std::vector<std::string> rest(cells.begin() + 1, cells.end());
    std::vector<std::string> board{cells.front()};
    for (auto& c : ShuffleList(rest, draw)) board.push_back(std::move(c));
    return board;
}

const std::vector<StyleChain>& ChainStyles() {
    static const std::vector<StyleChain> styles = {
        {"Black", {100}, 100}, {"HZUI", {100}, 100}, {"Blue", {12, 102}, 102}, {"Bold", {103}, 103},
        {"Green", {101}, 101}};
    return styles;
}

}  // namespace

bool WriteGamePage(CKadoHanZiApp& app, const CHanZiGameDlg& game, int page) {
    const bool matching = app.StudyMode == GameModes::WordMatching;
    const int perPage = app.WordLength * game.ItemsPerPage;
    const int count = static_cast<int>(game.BoardCells.size());
    // Word matching shows page p as cells p·perPage up to (p+1)·perPage. For example, word length
    // 2 with 24 items per page puts cells 48–95 on page 1. The other games show every cell from 0.
    const int first = matching ? page * perPage : 0;
    const int end = matching ? (page + 1) * perPage : count;
    const std::string html =
        BoardPageHtml(count, game.CellSize, game.Columns, game.Rows, first, end, matching ? "Black" : "HZUI");
    // Page 0 goes to file 1, and trunc replaces any older page of that number.
    std::ofstream out(GamePagePath(app.Paths(), page + 1), std::ios::binary | std::ios::trunc);
    out << html;
    // The stream state reports whether both the open and the write succeeded.
    return static_cast<bool>(out);
}

void PrepareMatchingBoard(CKadoHanZiApp& app, CHanZiGameDlg& game, const ShuffleDraw& draw) {
    game.SolutionCells.clear();
    const size_t perPage = static_cast<size_t>(game.ItemsPerPage);
    for (int p = 0; p < game.PageCount; ++p) {
        std::vector<std::string> chars;
        // Only page p's words are taken and shuffled within the page, so each page holds exactly
        // the characters of its own words; the last page may hold fewer.
        for (size_t w = p * perPage; w < (p + 1) * perPage && w < game.GameWords.size(); ++w)
            for (auto& c : WordCharacters(game.GameWords[w])) chars.push_back(std::move(c));
        for (auto& c : ShuffleList(chars, draw)) game.SolutionCells.push_back(std::move(c));
    }
    game.BoardCells.clear();
    // BoardCells are trimmed copies of SolutionCells, in the same order; they are the picture
    // keys.
    for (const auto& c : game.SolutionCells) game.BoardCells.push_back(Trim(c));
    WriteCellPictures(app, game.BoardCells,
                      {{"Black", {100}, 100}, {"HZUI", {100}, 100}, {"Blue", {102}, 102}, {"Green", {101}, 101}});
    for (int p = 0; p < game.PageCount; ++p)
        if (!WriteGamePage(app, game, p)) app.PostNotice(1, Utf8ToGbk("游戏页面无法写入！"), 3);
}

void PrepareAssemblyBoard(CKadoHanZiApp& app, CHanZiGameDlg& game) {
    std::vector<std::string> keys;
    for (std::string key : game.BoardCells) {
        // A 6-byte cell is taken as a component and becomes its character followed by its 1-based
        // position among that character's parts. For example, the second part becomes the
        // character plus "2". If no part matches, the key stays unchanged.
        if (key.size() == 6) {
            const std::string c = CharContainingPart(app.Lists.CharForms, key);
            const CharParts parts = DecomposeChar(app.Lists.CharForms, c);
            for (size_t j = 0; j < parts.parts.size(); ++j)
                if (parts.parts[j] == key) {
                    key = c + std::to_string(j + 1);
                    break;
                }
        }
        keys.push_back(key);
    }
    WriteCellPictures(app, keys, {{"HZUI", {13}, 100}, {"Black", {13}, 100}, {"Green", {101, 11}, 101}});
    if (!WriteGamePage(app, game, 0)) app.PostNotice(1, Utf8ToGbk("游戏页面无法写入！"), 3);
}

void PrepareChainBoard(CKadoHanZiApp& app, CHanZiGameDlg& game, const ShuffleDraw& draw) {
    game.SolutionCells.clear();
    // Only words of 4 or 8 bytes add cells; every other word is skipped.
    for (const auto& word : game.GameWords)
        if (word.size() == 4 || word.size() == 8)
            for (auto& c : WordCharacters(word)) game.SolutionCells.push_back(std::move(c));
    game.BoardCells = FirstThenShuffled(game.SolutionCells, draw);
    WriteCellPictures(app, game.BoardCells, ChainStyles());
    if (!WriteGamePage(app, game, 0)) app.PostNotice(1, Utf8ToGbk("游戏页面无法写入！"), 3);
}

void PrepareSentenceBoard(CKadoHanZiApp& app, CHanZiGameDlg& game) {
    // BoardCells are used as they were filled before this call; only the pictures and the page are
    // written here.
    WriteCellPictures(app, game.BoardCells, ChainStyles());
    if (!WriteGamePage(app, game, 0)) app.PostNotice(1, Utf8ToGbk("游戏页面无法写入！"), 3);
}

}  // namespace szt
