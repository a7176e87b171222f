#pragma once
/// The ribbon, drawn from the core's command table: the application button with its menu,
/// the quick-access toolbar, one tab per category and its panels. Every click goes to
/// `DesktopFrame::RouteCommand`; enabled and checked states come from the core's update
/// rules; combo texts and colours live in the core's ribbon model.
#include <QComboBox>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>
#include <map>
#include <vector>

#include "gui/RibbonPanelLayout.h"
#include "shell/DesktopFrame.h"

class QStackedWidget;

namespace szt {

class RibbonWidget : public QWidget {
public:
    RibbonWidget(DesktopFrame& desktop, QWidget* parent = nullptr);

    void SetCategoryVisible(int index, bool visible);
    /// Names of the visible tabs, in ribbon order.
    QStringList VisibleCategories() const;
    void ActivateCategory(const QString& name);
    /// Re-reads every element's state from the core.
    void RefreshStates();

    /// The widget of a command id in a category (the first when an id repeats there).
    QWidget* ElementWidget(const QString& category, int id) const;
    QComboBox* Combo(int id) const;
    QMenu* ApplicationMenu() const { return appMenu_; }
    QTabBar* Tabs() const { return tabs_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Bound {
        const RibbonElement* element;
        QWidget* widget;
        QAction* action;  ///< menu items
        int category;
    };
    QWidget* BuildCategory(int index, const RibbonCategory& category);
    QWidget* BuildPanel(int index, const RibbonPanel& panel);
    QWidget* BuildCombo(const RibbonElement& e);
    QToolButton* BuildColorButton(const RibbonElement& e);
    void BuildApplicationButton(QWidget* bar);
    void Run(int id);
    void OnModelChanged(int id);

    DesktopFrame& desktop_;
    QTabBar* tabs_;
    QStackedWidget* pages_;
    QMenu* appMenu_ = nullptr;
    std::vector<QAction*> lookActions_;
    QAction* showAll_ = nullptr;
    QAction* firstReading_ = nullptr;  ///< 忽略 prints first readings instead of suggestions
    std::vector<Bound> bound_;
    std::map<int, QComboBox*> combos_;
    std::vector<std::vector<RibbonPanelLayout>> panels_;  ///< per category
    int fittedWidth_ = -1;
    bool updatingCombo_ = false;
};

}  // namespace szt
