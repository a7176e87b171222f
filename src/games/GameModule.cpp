/*
 * Wires four board games (word matching, character assembly, word chain and sentence assembly)
 * onto the main frame's commands, timer stage and link actions, all sharing one GameContext. Each
 * Start function gathers the game's material from the app's current character list or the sentence
 * file, sets the study mode and the page count, then calls its Build function for the page at
 * PageIndex. Each Build function fills the pane's words or cells, shuffles them and passes the
 * board generator to StartGenerator, which runs it as an app job. A timer stage polls until that
 * job reports done and then shows page 1 of the generated board.
 */
#include "games/GameModule.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include "games/CHanZiGameDlg.h"
#include "games/GameFiles.h"
#include "games/GameGenerators.h"
#include "games/GameMaterial.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/LinkCommands.h"
#include "store/LineList.h"
#include "text/Annotation.h"
#include "text/Encoding.h"
#include "text/Trim.h"
#include "worksheet/ItemPredicates.h"

namespace szt {
namespace {

/// The frame timer that shows a new board once its generator has finished.
constexpr int kShowBoardTimer = 3744;
// The job kinds StartGenerator is given by the four games (21 matching, 22 assembly, 23 chain, 24
// sentence); ShowNewBoard shows a board only after a job of one of these kinds.
constexpr int kGameJobKinds[] = {21, 22, 23, 24};

// Game state for one frame, held through a shared_ptr by every handler RegisterGameModule
// installs; the generator lambdas capture it by reference, so it has to outlive any job they
// start.
struct GameContext {
    GameContext(CMainFrame& f, BrowserHost& board, TextBox& found) : frame(f), game(f, board, found) {}
    CMainFrame& frame;
    CHanZiGameDlg game;
    // Chain word lists for two- and four-character words, loaded by BuildChainPage whenever the
    // two-character list is still empty.
    std::vector<std::string> chainList2, chainList4;
    // The random source for every ShuffleList call the games make.
    ShuffleDraw draw = ClockDraw;

    CKadoHanZiApp& App() { return frame.App(); }
    // The UTF-8 literal is converted to GBK before the app posts it.
    void Notice(int kind, const char* utf8, int seconds) { App().PostNotice(kind, Utf8ToGbk(utf8), seconds); }
    /// The word length the board games lay out with: the chosen one, two characters before any
    /// is chosen.
    int LayoutLength() { return App().WordLength ? App().WordLength : 2; }
};

/// Starts the generator of the current game; the board shows when it has finished.
void StartGenerator(GameContext& c, int jobKind, int waitMs, std::function<void()> work) {
    CKadoHanZiApp& app = c.App();
    // One job at a time: while another job runs, nothing starts and only the wait notice shows.
    if (app.JobRunning()) {
        c.Notice(1, "请等待当前任务完成后再试！", 3);
        return;
    }
    // The kind and the done flag are set before StartJob, so the timer stage reads this job's
    // state and not the previous one's.
    app.JobKind = jobKind;
    app.JobDone = 0;
    // If the job cannot start, no timer is armed and the board is never shown.
    if (!app.StartJob(std::move(work))) return;
    // The export stages only stop for game job kinds.
    c.frame.SetTimer(TimerIds::ExportPage, waitMs);
    // The board timer keeps firing every waitMs until ShowNewBoard finds the job done and kills
    // it.
    c.frame.SetTimer(kShowBoardTimer, waitMs);
}

// Does nothing until the job reports done; then stops its own timer and, for game job kinds only,
// loads the first generated page into the board browser.
void ShowNewBoard(GameContext& c) {
    if (c.App().JobDone.load() == 0) return;
    c.frame.KillTimer(kShowBoardTimer);
    if (std::find(std::begin(kGameJobKinds), std::end(kGameJobKinds), c.App().JobKind) == std::end(kGameJobKinds))
        return;
    c.game.ShowBoardPage(GamePagePath(c.App().Paths(), 1));
    // The matching game also selects its first entry in the page list.
    if (c.App().StudyMode == GameModes::WordMatching) c.game.SelectPage(0);
}

void StartWordMatching(GameContext& c) {
    CKadoHanZiApp& app = c.App();
    CHanZiGameDlg& g = c.game;
    if (app.JobRunning()) return c.Notice(1, "请等待当前任务完成后再试！", 3);
    // Matching takes the entries untrimmed; only the word lookup below trims each one.
    g.GameChars = app.CurrentCharList;
    g.GameWords.clear();
    app.StudyMode = GameModes::WordMatching;
    const int length = app.WordLength;
    // Only lengths 2 to 4 look words up; any other length, such as 0 before a length is chosen,
    // leaves the list empty and ends in the no-words notice.
    if (length >= 2 && length <= 4) {
        // The wanted size is twice the length because words are matched in GBK bytes, two per
        // character; a word found for several characters is kept once, at its first place.
        for (const auto& entry : g.GameChars)
            for (auto& w : FindWordCandidates(app.Lists.WordSource, Trim(entry), 2 * static_cast<size_t>(length), 1000))
                if (std::find(g.GameWords.begin(), g.GameWords.end(), w) == g.GameWords.end()) g.GameWords.push_back(w);
    }
    if (g.GameWords.empty()) {
        c.Notice(1, "没有找到适合的词语！", 5);
        g.ShowEmptyBoard();
        return;
    }
    // When no board fits the pane for this length, the empty board shows and no job starts.
    if (!g.LayOut(8, length)) return g.ShowEmptyBoard();
    // Pages round up: 6 words at 4 a page give (6 + 3) / 4 = 2 pages, 4 words at 8 a page give 1.
    g.PageCount = static_cast<int>((g.GameWords.size() + g.ItemsPerPage - 1) / g.ItemsPerPage);
    g.GameWords = ShuffleList(g.GameWords, c.draw);
    g.PageIndex = 0;
    g.PageFoundWords.clear();
    // Picked slots and found words are cleared so the new board starts with nothing selected.
    for (auto& slot : g.Slots) slot = {};
    g.SetPages(g.PageCount);
    StartGenerator(c, 21, 500, [&c] { PrepareMatchingBoard(c.App(), c.game, c.draw); });
}

// Builds the assembly page at PageIndex; also run by the page link action.
void BuildAssemblyPage(GameContext& c) {
    CKadoHanZiApp& app = c.App();
    CHanZiGameDlg& g = c.game;
    if (app.JobRunning()) return c.Notice(1, "请等待当前任务完成后再试！", 3);
    if (!g.LayOut(8, c.LayoutLength())) return g.ShowEmptyBoard();
    // PageStarts holds each page's first character index as text, and a page runs up to the next
    // start or to the list's end. With starts {"0", "3"} and 5 characters, page 0 covers 0–2 and
    // page 1 covers 3–4; an index outside PageStarts gives an empty range.
    const size_t begin = g.PageIndex >= 0 && static_cast<size_t>(g.PageIndex) < g.PageStarts.size()
                             ? static_cast<size_t>(std::stoul(g.PageStarts[g.PageIndex]))
                             : g.GameChars.size();
    const size_t end = static_cast<size_t>(g.PageIndex) + 1 < g.PageStarts.size()
                           ? static_cast<size_t>(std::stoul(g.PageStarts[g.PageIndex + 1]))
                           : g.GameChars.size();
    const ItemPredicates is(app.Lists);
    // MaxParts counts every character of the page, including those skipped below.
    g.MaxParts = 0;
    g.SolutionCells.clear();
    for (size_t i = begin; i < end && i < g.GameChars.size(); ++i) {
        const std::string& ch = g.GameChars[i];
        const CharParts parts = DecomposeChar(app.Lists.CharForms, ch);
        g.MaxParts = std::max(g.MaxParts, static_cast<int>(parts.parts.size()));
        // A decomposition whose parts and groups differ in count gives no cells.
        if (parts.parts.size() != parts.groups.size()) continue;
        for (size_t j = 0; j < parts.parts.size(); ++j)
            g.SolutionCells.push_back(is.KnownCharacters(parts.parts[j]) ? parts.parts[j] : ch + std::to_string(j + 1));
    }
    for (auto& slot : g.Slots) slot = {};
    // A page left without cells, for instance one holding only characters that do not decompose,
    // gets the no-suitable-character notice.
    if (g.SolutionCells.empty()) {
        c.Notice(1, "没有找到适合的汉字！", 5);
        g.ShowEmptyBoard();
        return;
    }
    // The board starts as a shuffle of the solution order the player must restore.
    g.BoardCells = ShuffleList(g.SolutionCells, c.draw);
    StartGenerator(c, 22, 200, [&c] { PrepareAssemblyBoard(c.App(), c.game); });
}

void StartAssembly(GameContext& c) {
    CKadoHanZiApp& app = c.App();
    CHanZiGameDlg& g = c.game;
    if (app.JobRunning()) return c.Notice(1, "请等待当前任务完成后再试！", 3);
    g.GameChars.clear();
    // Unlike matching, assembly stores the entries trimmed.
    for (const auto& entry : app.CurrentCharList) g.GameChars.push_back(Trim(entry));
    // The empty board is shown first, so each early return below leaves no part of the previous
    // game on screen.
    g.ShowEmptyBoard();
    g.GameWords.clear();
    app.StudyMode = GameModes::CharacterAssembly;
    if (g.GameChars.empty()) return c.Notice(1, "没有可以使用的汉字！", 3);
    if (!g.LayOut(8, c.LayoutLength())) return;
    // Pagination: the first page starts at character 0 and further starts are appended as cells
    // fill up.
    g.PageStarts = {"0"};
    int used = 0;
    for (size_t i = 0; i < g.GameChars.size(); ++i) {
        const CharParts parts = DecomposeChar(app.Lists.CharForms, g.GameChars[i]);
        if (parts.parts.size() != parts.groups.size()) continue;
        used += static_cast<int>(parts.parts.size());
        // A page closes after character i when adding the next character's part count would pass
        // CellsPerPage: with 8 cells and 3 parts each, 3 + 3 = 6 fits but 6 + 3 = 9 does not, so
        // the second page starts at index 2. The next character's count is used even if that
        // character is later skipped.
        if (i + 1 < g.GameChars.size() &&
            used + static_cast<int>(DecomposeChar(app.Lists.CharForms, g.GameChars[i + 1]).parts.size()) >
                g.CellsPerPage) {
            g.PageStarts.push_back(std::to_string(i + 1));
            used = 0;
        }
    }
    g.PageCount = static_cast<int>(g.PageStarts.size());
    g.PageIndex = 0;
    g.SetPages(g.PageCount);
    BuildAssemblyPage(c);
}

void BuildChainPage(GameContext& c) {
    CKadoHanZiApp& app = c.App();
    CHanZiGameDlg& g = c.game;
    if (app.JobRunning()) return c.Notice(1, "请等待当前任务完成后再试！", 3);
    if (!g.LayOut(8, c.LayoutLength())) return g.ShowEmptyBoard();
    // Both chain lists load together, the first time a chain page is built or whenever the
    // two-character list is still empty.
    if (c.chainList2.empty()) {
        LoadLineList(app.Paths().Get(PathId::WordChain2), c.chainList2);
        LoadLineList(app.Paths().Get(PathId::WordChain4), c.chainList4);
    }
    // One page per game character: the page's character starts the chain, and an index outside the
    // list starts from an empty string.
    const std::string ch = g.PageIndex >= 0 && static_cast<size_t>(g.PageIndex) < g.GameChars.size()
                               ? g.GameChars[g.PageIndex]
                               : std::string();
    const int length = c.LayoutLength();
    // Four-character chains use their own list; every other length uses the two-character list.
    g.ChainWords = BuildChain(length == 4 ? c.chainList4 : c.chainList2, ch, length);
    // Only the first ItemsPerPage chain words are played, in chain order, while ChainWords keeps
    // the whole chain.
    g.GameWords.assign(g.ChainWords.begin(),
                       g.ChainWords.begin() + std::min<long>(static_cast<long>(g.ChainWords.size()), g.ItemsPerPage));
    for (auto& slot : g.Slots) slot = {};
    if (g.GameWords.empty()) {
        c.Notice(1, "没有找到适合的词语！", 5);
        g.ShowEmptyBoard();
        return;
    }
    // Progress resets: no chain words found and no cells correct yet.
    g.ChainFoundWords.clear();
    g.CorrectPrefix = 0;
    StartGenerator(c, 23, 200, [&c] { PrepareChainBoard(c.App(), c.game, c.draw); });
}

void StartChain(GameContext& c) {
    CKadoHanZiApp& app = c.App();
    CHanZiGameDlg& g = c.game;
    if (app.JobRunning()) return c.Notice(1, "请等待当前任务完成后再试！", 3);
    // Three-character words have no chain list, so the game resets with a notice before any game
    // state changes.
    if (app.WordLength == 3) {
        c.Notice(1, "没有可以使用的词语！", 3);
        g.ResetGame();
        return;
    }
    g.GameChars.clear();
    for (const auto& entry : app.CurrentCharList) g.GameChars.push_back(Trim(entry));
    app.StudyMode = GameModes::WordChain;
    if (g.GameChars.empty()) return c.Notice(1, "没有可以使用的汉字！", 3);
    // Each character becomes its own page.
    g.SetPages(static_cast<int>(g.GameChars.size()));
    g.PageCount = static_cast<int>(g.GameChars.size());
    g.PageIndex = 0;
    BuildChainPage(c);
}

void BuildSentencePage(GameContext& c) {
    CKadoHanZiApp& app = c.App();
    CHanZiGameDlg& g = c.game;
    if (app.JobRunning()) return c.Notice(1, "请等待当前任务完成后再试！", 3);
    // Sentences lay out with 10 where the other games use 8.
    if (!g.LayOut(10, c.LayoutLength())) return g.ShowEmptyBoard();
    const std::string sentence = g.PageIndex >= 0 && static_cast<size_t>(g.PageIndex) < g.GameChars.size()
                                     ? g.GameChars[g.PageIndex]
                                     : std::string();
    // SplitTokens gives the sentence's tokens one per line; the loop splits them at '\n', trims
    // each one and drops the empty ones.
    const std::string tokens = SplitTokens(sentence, app.Lists.CharInfoLines, app.Lists.PunctuationMarks);
    g.SolutionCells.clear();
    size_t from = 0;
    while (from < tokens.size()) {
        size_t end = tokens.find('\n', from);
        if (end == std::string::npos) end = tokens.size();
        std::string token = Trim(std::string_view(tokens).substr(from, end - from));
        if (!token.empty()) g.SolutionCells.push_back(std::move(token));
        // After the last token, from becomes size + 1, which ends the loop.
        from = end + 1;
    }
    g.BoardCells.clear();
    // The first token stays first as a fixed start and only the rest are shuffled; an empty
    // sentence leaves the board empty.
    if (!g.SolutionCells.empty()) {
        g.BoardCells.push_back(g.SolutionCells.front());
        std::vector<std::string> rest(g.SolutionCells.begin() + 1, g.SolutionCells.end());
        for (auto& t : ShuffleList(rest, c.draw)) g.BoardCells.push_back(std::move(t));
    }
    for (auto& slot : g.Slots) slot = {};
    g.ChainFoundWords.clear();
    g.CorrectPrefix = 0;
    StartGenerator(c, 24, 200, [&c] { PrepareSentenceBoard(c.App(), c.game); });
}

void StartSentences(GameContext& c) {
    CKadoHanZiApp& app = c.App();
    CHanZiGameDlg& g = c.game;
    if (app.JobRunning()) return c.Notice(1, "请等待当前任务完成后再试！", 3);
    g.GameChars.clear();
    // "句子.txt" in the working folder; a missing file has no sentences. UTF-8 or GBK.
    std::ifstream in("句子.txt", std::ios::binary);
    std::string line;
    // Each line goes through Utf8ToGbk when FitsGbk accepts it and through CleanGbk otherwise,
    // then it is trimmed.
    while (in && std::getline(in, line)) {
        std::string s = Trim(FitsGbk(line) ? Utf8ToGbk(line) : CleanGbk(line));
        // Only lines longer than two bytes count, so a single GBK character such as 春 is dropped.
        if (s.size() > 2) g.GameChars.push_back(std::move(s));
    }
    app.StudyMode = GameModes::SentenceAssembly;
    if (g.GameChars.empty()) return c.Notice(1, "没有可以使用的句子！", 3);
    // One page per sentence.
    g.SetPages(static_cast<int>(g.GameChars.size()));
    g.PageCount = static_cast<int>(g.GameChars.size());
    g.PageIndex = 0;
    BuildSentencePage(c);
}

// Stores the length, then restarts the game only when matching or chain is current; assembly and
// sentences keep their board until started again.
void SetWordLength(GameContext& c, int length) {
    c.App().WordLength = length;
    if (c.App().StudyMode == GameModes::WordMatching) StartWordMatching(c);
    else if (c.App().StudyMode == GameModes::WordChain) StartChain(c);
}

}  // namespace

// Every handler holds the shared context, so the returned pane, a member of it, lives as long as
// the frame keeps those handlers.
CHanZiGameDlg& RegisterGameModule(CMainFrame& frame) {
    auto c = std::make_shared<GameContext>(frame, *frame.Services().gameBrowser, *frame.Services().gameFoundWords);
    // Captures the frame by reference and switches it to pane mode 6 before each game starts.
    auto show = [&frame] { frame.ShowPaneMode(6); };
    // The comma operator runs show() first, then starts the game.
    frame.SetCommandHandler(CommandIds::ID_LLK_CIYU, [c, show] { show(), StartWordMatching(*c); });
    frame.SetCommandHandler(CommandIds::ID_LLK_CIYU_2, [c] { SetWordLength(*c, 2); });
    frame.SetCommandHandler(CommandIds::ID_LLK_CIYU_3, [c] { SetWordLength(*c, 3); });
    frame.SetCommandHandler(CommandIds::ID_LLK_CIYU_4, [c] { SetWordLength(*c, 4); });
    frame.SetCommandHandler(CommandIds::ID_HANZI_LLK, [c, show] { show(), StartAssembly(*c); });
    frame.SetCommandHandler(CommandIds::ID_CIYU_JIELONG, [c, show] { show(), StartChain(*c); });
    frame.SetCommandHandler(CommandIds::ID_COMBINE_SENTENCE, [c, show] { show(), StartSentences(*c); });
    frame.SetCommandHandler(CommandIds::ID_GAME_HELP, [c] { c->game.Hint(false); });
    // The stage StartGenerator's board timer drives.
    frame.SetTimerStage(kShowBoardTimer, [c] { ShowNewBoard(*c); });
    // Page links rebuild the page at the pane's current PageIndex, the same way the game's Start
    // function builds its first page.
    frame.Links().SetAction(LinkCommands::kCombineHanZiPage, [c] { BuildAssemblyPage(*c); });
    frame.Links().SetAction(LinkCommands::kHanZiJieLongPage, [c] { BuildChainPage(*c); });
    frame.Links().SetAction(LinkCommands::kCombineSentencePage, [c] { BuildSentencePage(*c); });
    return c->game;
}

}  // namespace szt
