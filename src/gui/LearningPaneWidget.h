#pragma once
/// The learning pane (CWordManagementDlg): the character list, the stroke movie and the
/// component movie, the information line and the related-words page, laid out by the core's
/// rule on every resize. The numeric keypad's plus and minus go to the core before any
/// control sees them.
#include <QTextEdit>
#include <QTreeWidget>
#include <QWebEngineView>
#include <QWidget>
#include <memory>

#include "platform/LearningPaneViews.h"
#include "platform/qt/QtBrowserHost.h"
#include "platform/qt/QtListView.h"
#include "platform/qt/QtMovieHost.h"
#include "platform/qt/QtTextBox.h"

namespace szt {

class LearningPaneWidget : public QWidget {
public:
    explicit LearningPaneWidget(QWidget* parent = nullptr);

    /// What the core writes into; valid as long as this widget lives.
    LearningPaneViews Views();

    QtListView& List() { return *list_; }
    QtMovieHost& StrokeMovie() { return *strokeMovie_; }
    QtMovieHost& ComponentMovie() { return *componentMovie_; }
    QTextEdit* Information() const { return information_->Edit(); }
    QWebEngineView* Browser() const { return browser_->View(); }

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    std::unique_ptr<QtListView> list_;
    QtMovieHost* strokeMovie_ = nullptr;
    QtMovieHost* componentMovie_ = nullptr;
    std::unique_ptr<QtTextBox> information_;
    std::unique_ptr<QtBrowserHost> browser_;
};

}  // namespace szt
