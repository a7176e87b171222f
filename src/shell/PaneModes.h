#pragma once
/// The dockable panes and the pane group each PaneMode shows. Exactly one group is visible
/// at a time; mode 0 leaves the reading view alone.
#include <string_view>
#include <vector>

namespace szt {

struct PaneInfo {
    int paneMode;           ///< 0 for a pane that no mode shows
    const char* className;
    const char* caption;    ///< UTF-8; "" for a pane without caption
    int paneId;
};

/// The panes of modes 1–9, in mode order.
const std::vector<PaneInfo>& ModePanes();
/// Docked beside them but shown by no mode: 拼音一览, 学习汉字, 目录.
const std::vector<PaneInfo>& OtherPanes();
const PaneInfo* PaneOfMode(int paneMode);

/// The PaneMode a ribbon category selects; -1 for an unknown name.
int PaneModeOfCategory(std::string_view utf8Name);

/// The width of the dock area of a shown pane, from the screen width. The worksheet workspace
/// (mode 1) sets four text panes side by side, and its annotated list needs room for an item
/// with its pinyin on one line; the learning pane (mode 3) sets its list, its movies and the
/// related-words page side by side; the game pane (6) sets a list of 250 pixels beside a board
/// of large pictures; the exercise window (9) sets its palette, where the sentence rows show
/// too, beside a movie as high as the pane. These get three fifths. The test pane (2) sizes its
/// option pictures from its page's width (a twelfth of it), so it gets four fifths: on a
/// narrower page a pinyin option is too small to read. Every other pane gets two fifths.
inline int DockWidthFor(int screenWidth, int paneMode) {
    if (paneMode == 2) return screenWidth * 4 / 5;
    const bool wide = paneMode == 1 || paneMode == 3 || paneMode == 6 || paneMode == 9;
    return wide ? screenWidth * 3 / 5 : screenWidth * 2 / 5;
}

}  // namespace szt
