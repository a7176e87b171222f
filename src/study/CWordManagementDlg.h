#pragma once
/// The learning pane (PaneMode 3): the current character list, and a card for the row on
/// show — its stroke order drawn stroke by stroke in one movie, its components lit one
/// after the other in the other — with auto play walking the list row by row.
///
/// The pane's timers carry its dialog's number (344) in front of their own, so they never
/// meet the timers of other windows in the frame's one timer table.
///
///   CWordManagementDlg& pane = RegisterStudyModule(frame);
///   pane.OnCardShown([&](const std::string& c) { info.ShowCharacterInformation(c); });
///   frame.OnCommand(32860);   // 汉字列表: the list, then the first character's card
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/LearningPaneViews.h"
#include "platform/PausableTimers.h"
#include "study/StrokeAnimation.h"
#include "study/StrokeMovieControl.h"

namespace szt {

class CMainFrame;
struct StudyContext;

namespace WordManagementTimers {
inline constexpr int ShowSelected = 344110;    // 110: show the selected row's card
inline constexpr int NextRow = 344210;         // 210: auto play moves to the next row
inline constexpr int NextStroke = 344510;      // 510: the next stroke (repeating)
inline constexpr int StrokeStep = 344520;      // 520: one of a stroke's 11 steps
inline constexpr int NextComponent = 344610;   // 610: pick the next component's colour
inline constexpr int ColorComponent = 344620;  // 620: light that component
}  // namespace WordManagementTimers

namespace LearningCommandIds {
inline constexpr int ID_UNKOWNWORD = 32860;      // 汉字列表
inline constexpr int ID_WORD_AUTOPLAY = 32857;   // 自动播放
inline constexpr int ID_WOED_READTIMES = 32898;  // repeat-count combo
inline constexpr int ID_JUDGEUNKOWN = 32859;     // 保存 (生词库)
inline constexpr int ID_JUDGEKOWN = 32858;       // 删除 (生词库)
}  // namespace LearningCommandIds

/// The repeat count a combo text stands for: "个" removed, then its leading decimal
/// number ("2次" → 2); 0 without one.
int ReadTimesOf(std::string_view comboText);

class CWordManagementDlg {
public:
    /// The movies take their stroke counts and colours from `study`, which outlives the pane.
    CWordManagementDlg(StudyContext& study, const LearningPaneViews& views);
    ~CWordManagementDlg();
    CWordManagementDlg(const CWordManagementDlg&) = delete;
    CWordManagementDlg& operator=(const CWordManagementDlg&) = delete;

    /// Installs the commands of the list and the word book, and the pane's timers. The
    /// timers run only while the pane is on screen: leaving it holds them, coming back
    /// starts them again.
    void Install();

    void ShowList();
    void ToggleAutoPlay();
    /// A mouse click on the list: the selected row's card follows after 200 ms.
    void OnListClick();
    /// The keypad's plus (+1) and minus (−1): the selection moves, no card is shown.
    void OnKeypad(int rows);

    /// Called with the character of every card, before its movies load: the information
    /// line and the related words hang here.
    void OnCardShown(std::function<void(const std::string&)> listener) { cardShown_ = std::move(listener); }

    bool AutoPlay() const { return autoPlay_; }
    size_t RowCursor() const { return rowCursor_; }
    int PassCounter() const { return pass_; }
    int StrokeCount() const { return strokeCount_; }
    const std::vector<std::string>& ComponentGroups() const { return componentGroups_; }

private:
    void NextRow();
    void ShowSelected();
    void NextStroke();
    void NextComponent();
    void ColorComponent();
    void LoadMovies(const std::string& character);
    void StopTimers(std::initializer_list<int> ids);

    CMainFrame& frame_;
    StudyContext& study_;
    LearningPaneViews views_;
    PausableTimers timers_;
    StrokeMovieControl strokeMovie_;     ///< 1041
    StrokeMovieControl componentMovie_;  ///< 1042
    StrokeAnimation strokeSteps_;        ///< timer 520 on the stroke movie
    std::function<void(const std::string&)> cardShown_;

    bool autoPlay_ = false;
    size_t rowCursor_ = 0;
    int pass_ = 1;
    int strokeCursor_ = 0;
    int strokeCount_ = 0;
    std::vector<std::string> componentGroups_;
    size_t componentCursor_ = 0;
    MovieColor componentColor_;  ///< of the component being lit
};

/// Creates the learning pane on the frame's learning-pane views and installs it; the
/// frame's handlers keep it and `study` alive.
CWordManagementDlg& RegisterCharacterList(std::shared_ptr<StudyContext> study);

}  // namespace szt
