#pragma once
/// The catalogue pane of 目录: the library tree and the search result tree on the left, the
/// title and the lesson text on the right. Trees are filled on demand from the core's
/// catalogue; a click, 删除 and the search go to it.
#include <QWidget>
#include <memory>

#include "platform/qt/QtTextBox.h"

class QTreeWidget;
class QTreeWidgetItem;
class QLineEdit;

namespace szt {

class CMainPlaylistDlg;

class CataloguePane : public QWidget {
    Q_OBJECT
public:
    explicit CataloguePane(QWidget* parent);

    /// Fills the tree from the core's catalogue and keeps it in step with saves.
    void Attach(CMainPlaylistDlg& catalogue);
    CMainPlaylistDlg* Dialog() const { return catalogue_; }

    QtTextBox& TitleBox() { return *title_; }
    QtTextBox& LessonBox() { return *lesson_; }
    QtTextBox& KeywordBox() { return *keywords_; }
    QTextEdit* LessonEdit() const { return lesson_->Edit(); }
    QTreeWidget* LibraryTree() const { return tree_; }
    QTreeWidget* ResultTree() const { return results_; }

    /// Opens the tree down to `path` (its folders loaded on the way) and shows that entry.
    void Open(const std::string& path);
    /// Runs the search of the keyword box and shows its result tree.
    void Search();

private:
    void Rebuild();
    void LoadChildren(QTreeWidgetItem* folder);
    void Clicked(QTreeWidgetItem* item, bool resultTree);
    void ContextMenu(const QPoint& at);
    void UnknownWordBookMenu(const QPoint& where);

    CMainPlaylistDlg* catalogue_ = nullptr;
    QTreeWidget* tree_;
    QTreeWidget* results_;
    std::unique_ptr<QtTextBox> keywords_, title_, lesson_;
};

}  // namespace szt
