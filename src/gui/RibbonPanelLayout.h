#pragma once
/// The two forms of a ribbon panel. Large: each command's icon above its label, all in one
/// row. Compact: a small icon beside the label, three commands to a column. A ribbon falls
/// back to compact panels, widest first, when the window is too narrow for the large ones,
/// so that no label is cut short.
#include <QGridLayout>
#include <QWidget>
#include <vector>

namespace szt {

struct RibbonPanelLayout {
    QWidget* frame = nullptr;
    QGridLayout* grid = nullptr;
    std::vector<QWidget*> elements;  ///< in command-table order
    bool compact = false;
};

inline constexpr int kLargeRibbonIcon = 32;
inline constexpr int kCompactRibbonIcon = 16;
inline constexpr int kCompactRibbonRows = 3;
inline constexpr int kLargeTextButtonHeight = 40;

/// Puts the panel's elements into the grid in the given form.
void ArrangeRibbonPanel(RibbonPanelLayout& panel, bool compact);

/// Large panels where the page's width allows, otherwise compact ones, widest first, until
/// the page fits into `width` or every panel of more than one command is compact.
void FitRibbonPanels(QWidget& page, std::vector<RibbonPanelLayout>& panels, int width);

}  // namespace szt
