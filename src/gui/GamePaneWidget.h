#pragma once
/// The game pane (CHanZiGameDlg, in the word-exercise pane): the page list at left 30, the
/// found-words pane below it and the board filling the rest. A click on a page, a resize
/// and a right click over the board go to the core.
#include <QTextEdit>
#include <QTreeWidget>
#include <QWidget>
#include <memory>

#include "platform/qt/QtBrowserHost.h"
#include "platform/qt/QtTextBox.h"

namespace szt {

class CHanZiGameDlg;

class GamePaneWidget : public QWidget {
public:
    explicit GamePaneWidget(QWidget* parent = nullptr);
    /// The core goes before its views (see MainWindow), so this leaves the core alone.
    ~GamePaneWidget() override;

    QtBrowserHost& Board() { return *board_; }
    QtTextBox& FoundWords() { return *found_; }
    QTreeWidget* Pages() const { return pages_; }
    /// The attached game; null before Attach.
    CHanZiGameDlg* Game() const { return game_; }
    void Attach(CHanZiGameDlg& game);

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void Rebuild();

    QTreeWidget* pages_;
    QTextEdit* foundEdit_;
    std::unique_ptr<QtTextBox> found_;
    std::unique_ptr<QtBrowserHost> board_;
    CHanZiGameDlg* game_ = nullptr;
};

}  // namespace szt
