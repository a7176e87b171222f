/*
 * Builds the pane tables once, as function-local statics on first call, and maps ribbon category
 * names to pane modes. PaneOfMode searches only the mode panes, so 阅读 (mode 0) and an unknown
 * category (-1) both get nullptr.
 */
#include "shell/PaneModes.h"

namespace szt {

const std::vector<PaneInfo>& ModePanes() {
    // The test pane has no pane id of its own; 608 is the free number between its
    // neighbours.
    static const std::vector<PaneInfo> panes = {
        {1, "CHanZiTiePane", "学习拼音", 604},      {2, "CTestPane", "", 608},
        {3, "CWordManagementPane", "", 609},     {4, "CHanZiVoicePane", "", 610},
        {5, "CMainPlaylistPane", "", 611},       {6, "CWordExercisePane", "", 612},
        {7, "CSentenceExercisePane", "", 613},   {8, "CCreateScriptPane", "", 615},
        {9, "CHanZiExercisePane", "", 616},
    };
    return panes;
}

const std::vector<PaneInfo>& OtherPanes() {
    static const std::vector<PaneInfo> panes = {
        {0, "COutlinePane", "拼音一览", 605}, {0, "CHanZiPane", "学习汉字", 606}, {0, "CDockablePane", "目录", 607}};
    return panes;
}

// A linear search over the nine mode panes; the first pane with the mode wins.
const PaneInfo* PaneOfMode(int paneMode) {
    for (const PaneInfo& p : ModePanes())
        if (p.paneMode == paneMode) return &p;
    return nullptr;
}

int PaneModeOfCategory(std::string_view name) {
    struct Entry {
        std::string_view category;
        int mode;
    };
    static constexpr Entry kModes[] = {{"目录", 5}, {"学习", 3}, {"练习", 9}, {"考试", 2}, {"游戏", 6},
                                       {"语音", 4}, {"书写", 1}, {"阅读", 0}};
    // The UTF-8 name must match exactly, so 学习 selects mode 3, which is CWordManagementPane with
    // pane id 609.
    for (const Entry& e : kModes)
        if (e.category == name) return e.mode;
    return -1;
}

}  // namespace szt
