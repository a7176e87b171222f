#pragma once
/// Where the learning pane puts its controls for a client size w × h: the list down the
/// left, the two movies stacked beside it, the information line under them and the
/// related-words page filling the rest on the right.
namespace szt {

struct PaneRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PaneRect&) const = default;
};

struct WordManagementLayout {
    PaneRect list;            ///< 1027
    PaneRect strokeMovie;     ///< 1041
    PaneRect componentMovie;  ///< 1042
    PaneRect information;     ///< 1028
    PaneRect browser;         ///< 1008
};

/// Sizes never go below 0, however small the pane.
WordManagementLayout LayOutWordManagement(int width, int height);

}  // namespace szt
