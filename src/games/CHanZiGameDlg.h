#pragma once
/// The game pane (CHanZiGameDlg, in the word-exercise pane): the page list, the found-words
/// pane and the board. It holds the state of the running game, which the start commands
/// and the generators fill, and plays the board: "clickhanzi:N" picks cell N, and by the
/// game (StudyMode 51–54) a word is made, a character assembled, or two cells swapped.
///
/// The desktop widgets are views: they read PageItems() and SelectedPage(), forward a click
/// on a page with ClickPage, a resize with OnResize and a right click with Hint(true).
///
///   CHanZiGameDlg game(frame, board, foundWords);
///   game.OnResize(1010, 600);                       // board area 760 × 600
///   board.Click("clickhanzi:3");                    // cell 3 picked
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/TextBox.h"
#include "shell/PageHost.h"

namespace szt {

class CMainFrame;
class CKadoHanZiApp;

/// A picked cell: its number and text; an empty slot has cell −1.
struct GameSlot {
    int cell = -1;
    std::string text;
    bool Empty() const { return cell < 0; }
};

namespace GameModes {
inline constexpr int WordMatching = 51;
inline constexpr int CharacterAssembly = 52;
inline constexpr int WordChain = 53;
inline constexpr int SentenceAssembly = 54;
}  // namespace GameModes

class CHanZiGameDlg {
public:
    /// Frame timers of the pane: a page pick (200 ms after the click), the chain check and
    /// the board refresh (100 ms each).
    static constexpr int kPagePickTimer = 3741;
    static constexpr int kCheckTimer = 3742;
    static constexpr int kRefreshTimer = 3743;

    CHanZiGameDlg(CMainFrame& frame, BrowserHost& board, TextBox& foundWords);
    CHanZiGameDlg(const CHanZiGameDlg&) = delete;
    CHanZiGameDlg& operator=(const CHanZiGameDlg&) = delete;

    // ---- the game's state ----------------------------------------------------------
    int Columns = 8;
    int CellSize = 0;
    int Rows = 0;
    int CellsPerPage = 0;
    int ItemsPerPage = 0;
    int PageCount = 0;
    int PageIndex = 0;
    std::vector<std::string> SolutionCells;
    std::vector<std::string> BoardCells;  ///< by cell number; empty for a used cell
    std::array<GameSlot, 6> Slots;
    std::vector<std::string> PageFoundWords;
    std::vector<std::string> ChainFoundWords;
    int CorrectPrefix = 0;
    int MaxParts = 0;
    std::vector<std::string> PageStarts;
    /// The material of the running game, its words, and the chain of the current page.
    std::vector<std::string> GameChars, GameWords, ChainWords;
    /// The board area, from the last resize.
    int BoardWidth = 0;
    int BoardHeight = 0;

    /// Places the controls' area: the board gets (cx − 250) × cy.
    void OnResize(int cx, int cy);
    /// Computes the board layout for `columns`; false (after a notice) when the board area is
    /// too small for one row or no word length is chosen.
    bool LayOut(int columns, int wordLength);

    // ---- the page list ------------------------------------------------------------
    const std::vector<std::string>& PageItems() const { return pageItems_; }
    std::optional<size_t> SelectedPage() const { return selectedPage_; }
    /// Replaces the list by `count` items "第%d页".
    void SetPages(int count);
    void SelectPage(size_t index);
    /// A click on a page item; it is picked when the page timer fires.
    void ClickPage(size_t index);
    void OnPagePickTimer();

    // ---- playing ------------------------------------------------------------------
    void OnLink(const std::string& address);
    void OnMatchingClick(int cell);
    void OnAssemblyClick(int cell);
    void OnSwapClick(int cell);
    /// 提示, or the right mouse button released over the pane (`rightButton`).
    void Hint(bool rightButton);
    std::string FindHintWord();
    void ShowHintWord(const std::string& word);
    std::string NextExpectedText() const;
    void ShowHintCell(const std::string& text);
    void CheckChain();
    void CheckSentence();
    void OnCheckTimer();
    void OnRefreshTimer();

    // ---- cells, pages and the found-words pane --------------------------------------
    void ShowCellStyle(int cell, std::string_view style);
    void BlankCell(int cell);
    void SwapCells(int a, int b);
    void AppendFoundText(const std::string& text);
    void ShowBoardPage(const std::string& path) { board_.ShowPage(path); }
    void ShowEmptyBoard();
    void ResetGame();
    /// The first cell of the current page and the cell after its last.
    int PageBegin() const;
    int PageEnd() const;

    /// Called after every change of the page list or its selection.
    std::function<void()> onChanged;

private:
    CKadoHanZiApp& App();
    bool Playable(int cell) const;
    void ShowPicture(int cell, const std::string& address) { board_.SetPageImage(std::to_string(cell), address); }
    void RefreshSoon() { ScheduleRefresh(100); }
    void ScheduleRefresh(int ms);
    bool IsPhraseWord(const std::string& word);
    void FinishPageIfDone();
    void Changed() {
        if (onChanged) onChanged();
    }

    CMainFrame& frame_;
    PageHost board_;
    TextBox& found_;
    std::vector<std::string> pageItems_;
    std::optional<size_t> selectedPage_;
    std::optional<size_t> pickedPage_;
    std::unordered_set<std::string> phraseWords_;
    std::unordered_map<std::string, size_t> sourceIndex_;
};

}  // namespace szt
