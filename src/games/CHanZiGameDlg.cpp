/*
 * Runs the game pane: it takes clicks on board cell links, keeps the board's cell texts
 * (BoardCells), the order they should end in (SolutionCells), the selection slots and the found
 * words, and changes a cell's look by copying or renaming its picture files per style and cell
 * number before the browser refreshes. OnLink sends each click to the handler of App().StudyMode:
 * word matching, character assembly, or swapping for word chains and sentences. Page picks, swap
 * checks and refreshes run later on frame timers. Clicks, hints and page picks return early while
 * App().JobDone is 0.
 */
#include "games/CHanZiGameDlg.h"

#include <algorithm>
#include <filesystem>
#include <cctype>
#include <cstdio>

#include "app/PictureBatch.h"
#include "games/BoardLayout.h"
#include "games/GameFiles.h"
#include "games/GameMaterial.h"
#include "shell/CMainFrame.h"
#include "shell/LinkCommands.h"
#include "text/Encoding.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"
#include "worksheet/ItemPredicates.h"

namespace szt {
namespace {

/// The cell number of a link; none when the text after the prefix is not a number.
std::optional<int> CellOfLink(const std::string& address) {
    // The prefix length is skipped without looking at it; the rest, trimmed, must be the cell
    // number.
    const std::string n = Trim(std::string_view(address).substr(LinkPrefixes::kHanZi.size()));
    // At most six digits keeps std::stoi inside int range; empty, signed or non-digit text gives
    // none.
    if (n.empty() || n.size() > 6 || !std::all_of(n.begin(), n.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoi(n);
}

std::string WithLineBreaks(std::string text) {
    // Each 。 becomes a line break, so every sentence of the text gets its own line in the
    // found-words box.
    ReplaceAll(text, Utf8ToGbk("。"), "\n");
    return text;
}

}  // namespace

CHanZiGameDlg::CHanZiGameDlg(CMainFrame& frame, BrowserHost& board, TextBox& foundWords)
    : frame_(frame),
      board_(board, {LinkPrefixes::kHanZi}, [this](const std::string& address) { OnLink(address); }),
      found_(foundWords) {
    // Each timer id is bound to its handler once here; every handler kills its own timer first, so
    // it runs once per SetTimer.
    frame_.SetTimerStage(kPagePickTimer, [this] { OnPagePickTimer(); });
    frame_.SetTimerStage(kCheckTimer, [this] { OnCheckTimer(); });
    frame_.SetTimerStage(kRefreshTimer, [this] { OnRefreshTimer(); });
}

CKadoHanZiApp& CHanZiGameDlg::App() { return frame_.App(); }

void CHanZiGameDlg::OnResize(int cx, int cy) {
    // The board gets the width less 250 pixels; a negative size clamps to 0, which
    // ComputeBoardLayout then rejects.
    BoardWidth = std::max(0, cx - 250);
    BoardHeight = std::max(0, cy);
}

bool CHanZiGameDlg::LayOut(int columns, int wordLength) {
    const auto layout = ComputeBoardLayout(BoardWidth, BoardHeight, columns, wordLength);
    if (!layout) {
        // Word length below 1 is reported as no word length chosen; every other failure, including
        // columns below 1, as a board area too small.
        App().PostNotice(1, Utf8ToGbk(wordLength < 1 ? "请先选择二字、三字或四字！" : "游戏区域太小，无法显示棋盘！"), 3);
        return false;
    }
    Columns = layout->columns;
    CellSize = layout->cellSize;
    Rows = layout->rows;
    CellsPerPage = layout->cellsPerPage;
    ItemsPerPage = layout->itemsPerPage;
    return true;
}

// ---- the page list ------------------------------------------------------------------

void CHanZiGameDlg::SetPages(int count) {
    // Labels read 第1页, 第2页 …; the first page is selected, and a count of 0 leaves no pages and no
    // selection.
    pageItems_.clear();
    for (int i = 1; i <= count; ++i) {
        char label[32];
        std::snprintf(label, sizeof label, "第%d页", i);
        pageItems_.push_back(Utf8ToGbk(label));
    }
    selectedPage_.reset();
    if (!pageItems_.empty()) selectedPage_ = 0;
    Changed();
}

void CHanZiGameDlg::SelectPage(size_t index) {
    if (index < pageItems_.size()) selectedPage_ = index;
    Changed();
}

void CHanZiGameDlg::ClickPage(size_t index) {
    if (index >= pageItems_.size()) return;
    // The click is only recorded here; OnPagePickTimer acts on it 200 ms later.
    pickedPage_ = index;
    frame_.SetTimer(kPagePickTimer, 200);
}

void CHanZiGameDlg::OnPagePickTimer() {
    frame_.KillTimer(kPagePickTimer);
    // The pick is checked again because the page list may have been rebuilt meanwhile.
    if (!pickedPage_ || *pickedPage_ >= pageItems_.size()) return;
    // A board that is still being generated is not to be touched.
    if (App().JobDone.load() == 0) return;
    SelectPage(*pickedPage_);
    std::string label = pageItems_[*pickedPage_];
    pickedPage_.reset();
    // The page number is read back from the label: 第3页 gives 3, so PageIndex becomes 2.
    ReplaceAll(label, Utf8ToGbk("第"), "");
    ReplaceAll(label, Utf8ToGbk("页"), "");
    const int page = std::atoi(Trim(label).c_str());
    if (page < 1) return;
    PageIndex = page - 1;
    switch (App().StudyMode) {
    case GameModes::WordMatching:
        // Word matching shows the page file straight away and starts the page with no found words;
        // the other modes post their page command to the frame.
        board_.ShowPage(GamePagePath(App().Paths(), page));
        PageFoundWords.clear();
        break;
    case GameModes::CharacterAssembly: frame_.PostLinkCommand(std::string(LinkCommands::kCombineHanZiPage)); break;
    case GameModes::WordChain: frame_.PostLinkCommand(std::string(LinkCommands::kHanZiJieLongPage)); break;
    case GameModes::SentenceAssembly: frame_.PostLinkCommand(std::string(LinkCommands::kCombineSentencePage)); break;
    }
}

// ---- cells --------------------------------------------------------------------------

void CHanZiGameDlg::ShowCellStyle(int cell, std::string_view style) {
    // The cell's HZUI picture file is overwritten by its picture of the given style; the board
    // shows the change after a refresh.
    CopyPicture(CellPicturePath(App().Paths(), style, cell), CellPicturePath(App().Paths(), "HZUI", cell));
}

void CHanZiGameDlg::BlankCell(int cell) {
    const std::string& blank = App().Paths().Get(PathId::GrayBlankPng);
    // Black, HZUI and Green are blanked, so a later switch of the cell to Black or Green still
    // shows blank.
    for (const char* style : {"Black", "HZUI", "Green"}) CopyPicture(blank, CellPicturePath(App().Paths(), style, cell));
}

void CHanZiGameDlg::SwapCells(int a, int b) {
    const PathTable& paths = App().Paths();
    // The temporary name comes from the game image path with "GameNo" replaced; each style is
    // swapped through it with three renames.
    std::string temp = paths.Get(PathId::GameImage);
    ReplaceAll(temp, "GameNo", "Temp");
    for (const char* style : {"Black", "Green", "Blue", "Bold", "HZUI"}) {
        const std::string pa = CellPicturePath(paths, style, a), pb = CellPicturePath(paths, style, b);
        std::error_code ec;
        std::filesystem::rename(pa, temp, ec);
        std::filesystem::rename(pb, pa, ec);
        std::filesystem::rename(temp, pb, ec);
    }
}

void CHanZiGameDlg::AppendFoundText(const std::string& text) {
    if (text.empty()) return;
    // The caret is moved to the end, after the newest text.
    const std::string all = found_.GetText() + text + "\n";
    found_.SetText(all);
    found_.SetCaret(all.size());
}

void CHanZiGameDlg::ShowEmptyBoard() { board_.ShowPage(App().Paths().Get(PathId::GrayBlankHtml)); }

void CHanZiGameDlg::ResetGame() {
    ShowEmptyBoard();
    SolutionCells.clear();
    BoardCells.clear();
    PageFoundWords.clear();
    ChainFoundWords.clear();
    for (auto& slot : Slots) slot = {};
    SetPages(0);
}

void CHanZiGameDlg::ScheduleRefresh(int ms) { frame_.SetTimer(kRefreshTimer, ms); }

void CHanZiGameDlg::OnRefreshTimer() {
    frame_.KillTimer(kRefreshTimer);
    board_.Browser().Refresh();
}

int CHanZiGameDlg::PageBegin() const {
    const int wordLength = frame_.App().WordLength;
    // In word matching a page holds ItemsPerPage words of WordLength cells each: with length 2 and
    // 24 words, page index 1 starts at cell 48; the other modes use the whole board.
    return frame_.App().StudyMode == GameModes::WordMatching ? PageIndex * wordLength * ItemsPerPage : 0;
}

int CHanZiGameDlg::PageEnd() const {
    const int wordLength = frame_.App().WordLength;
    const int count = static_cast<int>(BoardCells.size());
    if (frame_.App().StudyMode != GameModes::WordMatching) return count;
    // The last page ends at the board's end when it holds fewer words.
    return std::min(count, (PageIndex + 1) * wordLength * ItemsPerPage);
}

bool CHanZiGameDlg::Playable(int cell) const {
    // Matched or combined cells keep empty text, so clicks on them are ignored.
    return cell >= 0 && static_cast<size_t>(cell) < BoardCells.size() && !BoardCells[cell].empty();
}

// ---- playing ------------------------------------------------------------------------

void CHanZiGameDlg::OnLink(const std::string& address) {
    // The lists belong to the generator until its job has finished.
    if (App().JobDone.load() == 0) return;
    const auto cell = CellOfLink(address);
    if (!cell) return;
    switch (App().StudyMode) {
    case GameModes::WordMatching: OnMatchingClick(*cell); break;
    case GameModes::CharacterAssembly: OnAssemblyClick(*cell); break;
    case GameModes::WordChain:
    case GameModes::SentenceAssembly: OnSwapClick(*cell); break;
    default: break;
    }
}

bool CHanZiGameDlg::IsPhraseWord(const std::string& word) {
    // The set of phrase words is filled from Lists.PhraseWords on first use and kept.
    if (phraseWords_.empty())
        phraseWords_.insert(App().Lists.PhraseWords.begin(), App().Lists.PhraseWords.end());
    return phraseWords_.count(word) != 0;
}

void CHanZiGameDlg::OnMatchingClick(int cell) {
    if (!Playable(cell)) return;
    // A click on a selected cell deselects it and ends the click.
    for (size_t s = 0; s < 4; ++s) {
        if (Slots[s].cell == cell) {
            ShowPicture(cell, CellPictureAddress("Black", cell));
            Slots[s] = {};
            return;
        }
    }
    // The cell goes into the first free slot; with every slot full it is not selected, but the
    // word is still checked.
    for (size_t s = 0; s < 4; ++s) {
        if (Slots[s].Empty()) {
            Slots[s] = {cell, BoardCells[cell]};
            ShowPicture(cell, CellPictureAddress("Green", cell));
            break;
        }
    }
    const int length = App().WordLength;
    if (length < 2 || length > 4) return;
    std::string word;
    // The word is read in slot order, not click order: after a middle slot is freed, the next
    // click fills that slot.
    for (int s = 0; s < length; ++s) {
        if (Slots[s].Empty()) return;
        word += Slots[s].text;
    }
    // A word counts only if it is a phrase word and not yet found on this page.
    const bool accepted = IsPhraseWord(word) &&
                          std::find(PageFoundWords.begin(), PageFoundWords.end(), word) == PageFoundWords.end();
    // Accepted cells are blanked on screen, in their picture files and in BoardCells; rejected
    // cells go back to Black.
    for (int s = 0; s < length; ++s) {
        const int c = Slots[s].cell;
        if (accepted) {
            ShowPicture(c, ".//GrayBlank.png");
            BlankCell(c);
            BoardCells[c].clear();
        } else {
            ShowPicture(c, CellPictureAddress("Black", c));
        }
    }
    // Every slot is cleared, including any beyond the word length.
    for (auto& slot : Slots) slot = {};
    if (!accepted) {
        App().PostNotice(1, Utf8ToGbk("组词不恰当！"), 3);
        return;
    }
    AppendFoundText(word);
    PageFoundWords.push_back(word);
    FinishPageIfDone();
}

void CHanZiGameDlg::FinishPageIfDone() {
    // A page is done when no hint word is left on it; after the last page (PageIndex reaching
    // PageCount) only the finished notice is posted.
    if (!FindHintWord().empty()) return;
    ++PageIndex;
    if (PageIndex >= PageCount) {
        App().PostNotice(3, Utf8ToGbk("您已经完成游戏！"), 5);
        return;
    }
    board_.ShowPage(GamePagePath(App().Paths(), PageIndex + 1));
    SelectPage(static_cast<size_t>(PageIndex));
    PageFoundWords.clear();
}

std::string CHanZiGameDlg::FindHintWord() {
    std::vector<std::string> remaining;
    for (int i = PageBegin(); i < PageEnd(); ++i)
        if (!BoardCells[i].empty()) remaining.push_back(BoardCells[i]);
    auto found = [&](const std::string& w) {
        return std::find(PageFoundWords.begin(), PageFoundWords.end(), w) != PageFoundWords.end();
    };
    const int length = App().WordLength;
    if (length == 2) {
        // The word source is indexed once, by trimmed word, with its position in the list.
        if (sourceIndex_.empty()) {
            const auto& source = App().Lists.WordSource;
            for (size_t i = 0; i < source.size(); ++i) sourceIndex_.emplace(Trim(source[i]), i);
        }
        // The word of the pair that comes first in the word source, as a walk of the source
        // would find it.
        for (const auto& x : remaining) {
            for (const auto& y : remaining) {
                if (x == y) continue;
                size_t best = std::string::npos;
                std::string word;
                // Of the two orders of a pair, the one earlier in the word source wins; found
                // words are skipped.
                for (const std::string& candidate : {x + y, y + x}) {
                    if (found(candidate)) continue;
                    auto it = sourceIndex_.find(candidate);
                    if (it != sourceIndex_.end() && it->second < best) best = it->second, word = candidate;
                }
                if (!word.empty()) return word;
            }
        }
        return {};
    }
    if (length != 3 && length != 4) return {};
    // Three- and four-character hints come from this page's slice of GameWords; each character
    // must match its own remaining cell, tracked by `taken`, so 一心一意 needs two cells holding 一.
    const size_t from = static_cast<size_t>(PageIndex) * ItemsPerPage;
    for (size_t w = from; w < from + ItemsPerPage && w < GameWords.size(); ++w) {
        const std::string& word = GameWords[w];
        // GBK characters are two bytes each, so a word of the wrong length is skipped.
        if (found(word) || word.size() != 2 * static_cast<size_t>(length)) continue;
        std::vector<bool> taken(remaining.size(), false);
        bool all = true;
        for (const auto& c : WordCharacters(word)) {
            size_t k = 0;
            while (k < remaining.size() && (taken[k] || remaining[k] != c)) ++k;
            if (k == remaining.size()) {
                all = false;
                break;
            }
            taken[k] = true;
        }
        if (all) return word;
    }
    return {};
}

void CHanZiGameDlg::ShowHintWord(const std::string& word) {
    // Each character of the word marks the first unused cell on the page holding it in Blue; the
    // word is added to the found text but not to PageFoundWords.
    std::vector<bool> taken(BoardCells.size(), false);
    for (const auto& c : WordCharacters(word)) {
        for (int i = PageBegin(); i < PageEnd(); ++i) {
            if (taken[i] || BoardCells[i] != c) continue;
            taken[i] = true;
            ShowPicture(i, CellPictureAddress("Blue", i));
            break;
        }
    }
    AppendFoundText(word);
}

std::string CHanZiGameDlg::NextExpectedText() const {
    // The expected text is the solution cell at CorrectPrefix, the first one not yet in place;
    // none when the prefix is out of range.
    if (CorrectPrefix < 0 || static_cast<size_t>(CorrectPrefix) >= SolutionCells.size()) return {};
    return SolutionCells[CorrectPrefix];
}

void CHanZiGameDlg::ShowHintCell(const std::string& text) {
    // The search starts after CorrectPrefix, because that cell holds the wrong text after a check;
    // only the first match turns Blue.
    for (int k = CorrectPrefix + 1; k < static_cast<int>(BoardCells.size()); ++k) {
        if (BoardCells[k] != text) continue;
        ShowCellStyle(k, "Blue");
        board_.Browser().Refresh();
        return;
    }
}

// `rightButton` only matters for word chains: the left button lists up to ItemsPerPage chain words
// under a line of asterisks, the right one marks the next expected cell.
void CHanZiGameDlg::Hint(bool rightButton) {
    if (App().JobDone.load() == 0) return;
    const int mode = App().StudyMode;
    if (mode == GameModes::WordMatching) {
        const std::string h = FindHintWord();
        if (h.empty()) App().PostNotice(1, Utf8ToGbk("没有恰当选项。"), 3);
        else ShowHintWord(h);
    } else if (mode == GameModes::WordChain && !rightButton) {
        std::string text = "********\n";
        for (size_t i = 0; i < ChainWords.size() && i < static_cast<size_t>(ItemsPerPage); ++i) text += ChainWords[i] + "\n";
        AppendFoundText(text);
    } else if (mode == GameModes::WordChain || mode == GameModes::SentenceAssembly) {
        const std::string t = NextExpectedText();
        if (t.empty()) App().PostNotice(1, Utf8ToGbk("没有恰当选项。"), 3);
        else ShowHintCell(t);
    }
}

void CHanZiGameDlg::OnAssemblyClick(int cell) {
    if (!Playable(cell)) return;
    // As in matching, a click on a selected cell deselects it.
    for (auto& slot : Slots) {
        if (slot.cell == cell) {
            ShowPicture(cell, CellPictureAddress("Black", cell));
            slot = {};
            return;
        }
    }
    GameSlot* free = nullptr;
    for (auto& slot : Slots)
        if (slot.Empty()) {
            free = &slot;
            break;
        }
    // With every slot taken, the click is ignored.
    if (!free) return;
    *free = {cell, BoardCells[cell]};
    ShowPicture(cell, CellPictureAddress("Green", cell));
    // The words of the clicked text are shown only when it is a known character.
    if (ItemPredicates(App().Lists).KnownCharacters(BoardCells[cell]))
        AppendFoundText(WithLineBreaks(CharWordsText(App().Lists.BasicWordPairs, BoardCells[cell])));

    const auto& forms = App().Lists.CharForms;
    // Prefixes of the slots are tried, the first two, then three, up to five; the first empty slot
    // ends the check, and the first prefix that forms a character wins.
    for (int k = 2; k <= 5; ++k) {
        bool filled = true;
        for (int s = 0; s < k; ++s) filled = filled && !Slots[s].Empty();
        if (!filled) return;
        std::string joined;
        for (int s = 0; s < k; ++s) {
            std::string t = Slots[s].text;
            // "的2" stands for the second component of 的.
            if (t.size() >= 3 && std::isdigit(static_cast<unsigned char>(t.back()))) {
                const int d = t.back() - '0';
                const CharParts parts = DecomposeChar(forms, t.substr(0, 2));
                t = d >= 1 && static_cast<size_t>(d) <= parts.parts.size() ? parts.parts[d - 1] : std::string();
            }
            joined += (s ? "," : "") + t;
        }
        const std::string c = CharOfParts(forms, joined);
        if (!c.empty()) {
            // The new character replaces the last slot's HZUI picture; extraction is tried with
            // two size arguments, then the picture is drawn.
            for (int s = 0; s < k - 1; ++s) BlankCell(Slots[s].cell);
            const std::string hzui = CellPicturePath(App().Paths(), "HZUI", Slots[k - 1].cell);
            if (!App().ExtractPngImage(c, hzui, 12) && !App().ExtractPngImage(c, hzui, 100))
                App().DrawFallbackCell(c, hzui, 100);
            AppendFoundText(WithLineBreaks(CharWordsText(App().Lists.BasicWordPairs, c)));
            RefreshSoon();
            // Every combined cell is cleared in BoardCells, the one showing the new character too,
            // so none can be clicked again.
            for (int s = 0; s < k; ++s) BoardCells[Slots[s].cell].clear();
            for (int s = 0; s < k; ++s) Slots[s] = {};
            return;
        }
        // Only when k reaches MaxParts without a character does the selection fail; before that,
        // further clicks can still add parts.
        if (MaxParts == k) {
            for (int s = 0; s < k; ++s) ShowPicture(Slots[s].cell, CellPictureAddress("Black", Slots[s].cell));
            for (int s = 0; s < k; ++s) Slots[s] = {};
            App().PostNotice(1, Utf8ToGbk("组合方式错误！"), 3);
            return;
        }
    }
}

void CHanZiGameDlg::OnSwapClick(int cell) {
    // Cells before CorrectPrefix are in place and stay locked.
    if (!Playable(cell) || cell < CorrectPrefix) return;
    GameSlot& first = Slots[0];
    if (first.cell == cell) {
        ShowCellStyle(cell, "Black");
        RefreshSoon();
        first = {};
    } else if (!first.Empty()) {
        // The second click swaps the two cells' picture files and texts; CheckChain or
        // CheckSentence runs 100 ms later.
        const int s = first.cell;
        ShowCellStyle(s, "Black");
        SwapCells(s, cell);
        std::swap(BoardCells[s], BoardCells[cell]);
        first = {};
        frame_.SetTimer(kCheckTimer, 100);
    } else {
        // The first click selects the cell and shows its words.
        first = {cell, BoardCells[cell]};
        ShowCellStyle(cell, "Green");
        RefreshSoon();
        AppendFoundText(WithLineBreaks(CharWordsText(App().Lists.BasicWordPairs, BoardCells[cell])));
    }
}

void CHanZiGameDlg::OnCheckTimer() {
    frame_.KillTimer(kCheckTimer);
    if (App().StudyMode == GameModes::WordChain) CheckChain();
    else if (App().StudyMode == GameModes::SentenceAssembly) CheckSentence();
    RefreshSoon();
}

void CHanZiGameDlg::CheckChain() {
    const size_t n = std::min(BoardCells.size(), SolutionCells.size());
    size_t prefix = 0;
    while (prefix < n && BoardCells[prefix] == SolutionCells[prefix]) ++prefix;
    CorrectPrefix = static_cast<int>(prefix);
    const size_t length = static_cast<size_t>(App().WordLength);
    // Only two- and four-character chains list their completed words; each word inside the prefix
    // is added once, tracked by ChainFoundWords.
    if (length == 2 || length == 4) {
        for (size_t w = 0; w + length <= prefix; w += length) {
            std::string word;
            for (size_t i = w; i < w + length; ++i) word += SolutionCells[i];
            if (std::find(ChainFoundWords.begin(), ChainFoundWords.end(), word) != ChainFoundWords.end()) continue;
            ChainFoundWords.push_back(word);
            AppendFoundText(word);
        }
    }
    // Every cell goes back to Black before the prefix turns Blue, which also clears a Blue hint
    // elsewhere.
    for (size_t i = 0; i < BoardCells.size(); ++i) ShowCellStyle(static_cast<int>(i), "Black");
    for (size_t i = 0; i < prefix; ++i) ShowCellStyle(static_cast<int>(i), "Blue");
    if (prefix == SolutionCells.size()) App().PostNotice(3, Utf8ToGbk("您已经完成词语接龙游戏！"), 5);
}

void CHanZiGameDlg::CheckSentence() {
    const size_t n = std::min(BoardCells.size(), SolutionCells.size());
    size_t prefix = 0;
    while (prefix < n && BoardCells[prefix] == SolutionCells[prefix]) ++prefix;
    CorrectPrefix = static_cast<int>(prefix);
    // Only the prefix is restyled here; other cells keep their pictures.
    for (size_t i = 0; i < prefix; ++i) ShowCellStyle(static_cast<int>(i), "Blue");
    if (prefix == SolutionCells.size()) App().PostNotice(3, Utf8ToGbk("您已经完成句子拼装游戏！"), 5);
}

}  // namespace szt
