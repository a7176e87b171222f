#pragma once
/// The learning pane (CWordManagementDlg): the character list, the stroke movie and the
/// component movie, the information line and the related-words page, laid out by the core's
/// rule on every resize. The numeric keypad's plus and minus go to the core before any
/// control sees them. The core hears when the pane comes on screen and when it leaves it.
#include <QTextEdit>
#include <QTreeWidget>
#include <QWebEngineView>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/LearningPaneViews.h"
#include "platform/qt/QtBrowserHost.h"
#include "platform/qt/QtListView.h"
#include "platform/qt/QtMovieHost.h"
#include "platform/qt/QtTextBox.h"

namespace szt {

class LearningPaneWidget : public QWidget, public PaneVisibility {
public:
    explicit LearningPaneWidget(QWidget* parent = nullptr);

    /// What the core writes into; valid as long as this widget lives.
    LearningPaneViews Views();

    QtListView& List() { return *list_; }
    QtMovieHost& StrokeMovie() { return *strokeMovie_; }
    QtMovieHost& ComponentMovie() { return *componentMovie_; }
    QTextEdit* Information() const { return information_->Edit(); }
    QWebEngineView* Browser() const { return browser_->View(); }

    bool IsShown() const override { return isVisible(); }
    void OnShownChanged(std::function<void(bool)> handler) override { shownChanged_ = std::move(handler); }

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::unique_ptr<QtListView> list_;
    QtMovieHost* strokeMovie_ = nullptr;
    QtMovieHost* componentMovie_ = nullptr;
    std::unique_ptr<QtTextBox> information_;
    std::unique_ptr<QtBrowserHost> browser_;
    std::function<void(bool)> shownChanged_;
};

}  // namespace szt
