#include "gui/RibbonPanelLayout.h"

#include <QLayout>
#include <algorithm>
#include <QToolButton>

namespace szt {
namespace {

// Buttons with a command icon change form; combos and the text-only colour buttons keep theirs.
QToolButton* IconButton(QWidget* w) {
    auto* b = qobject_cast<QToolButton*>(w);
    return b && !b->icon().isNull() ? b : nullptr;
}

int WidthOf(QWidget& w) {
    w.layout()->invalidate();
    return w.layout()->sizeHint().width();
}

}  // namespace

void ArrangeRibbonPanel(RibbonPanelLayout& panel, bool compact) {
    for (QWidget* w : panel.elements) panel.grid->removeWidget(w);
    for (size_t i = 0; i < panel.elements.size(); ++i) {
        QWidget* w = panel.elements[i];
        if (QToolButton* b = IconButton(w)) {
            b->setToolButtonStyle(compact ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextUnderIcon);
            const int icon = compact ? kCompactRibbonIcon : kLargeRibbonIcon;
            b->setIconSize(QSize(icon, icon));
            b->setMinimumWidth(compact ? 0 : 56);
        } else if (auto* text = qobject_cast<QToolButton*>(w); text && text->popupMode() != QToolButton::InstantPopup) {
            // A command without an icon (the colour buttons aside, which only open their
            // menu) stands as tall as its large neighbours, but takes one row of three when
            // compact.
            text->setMinimumHeight(compact ? 0 : kLargeTextButtonHeight);
        }
        const int row = compact ? static_cast<int>(i) % kCompactRibbonRows : 0;
        const int column = compact ? static_cast<int>(i) / kCompactRibbonRows : static_cast<int>(i);
        panel.grid->addWidget(w, row, column, compact ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment());
    }
    panel.grid->setVerticalSpacing(compact ? 0 : -1);
    panel.compact = compact;
    // The page's layout keeps the frame's old size hint until told.
    panel.frame->layout()->invalidate();
    panel.frame->updateGeometry();
}

void FitRibbonPanels(QWidget& page, std::vector<RibbonPanelLayout>& panels, int width) {
    for (RibbonPanelLayout& p : panels)
        if (p.compact) ArrangeRibbonPanel(p, false);
    std::vector<std::pair<int, RibbonPanelLayout*>> widest;
    for (RibbonPanelLayout& p : panels)
        if (p.elements.size() > 1) widest.emplace_back(WidthOf(*p.frame), &p);
    std::stable_sort(widest.begin(), widest.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [w, p] : widest) {
        if (WidthOf(page) <= width) break;
        ArrangeRibbonPanel(*p, true);
    }
}

}  // namespace szt
