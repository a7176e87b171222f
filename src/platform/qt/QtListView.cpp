/*
 * Adapts a QTreeWidget to the ListView interface. Rows are top-level items whose second column
 * holds the text, converted from GBK bytes to QString on the way in and back on the way out. A row
 * index is simply a top-level position. An index past the end finds no item, so each method then
 * does nothing or returns an empty result.
 */
#include "platform/qt/QtListView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QApplication>

#include "platform/qt/QtText.h"

namespace szt {

QtListView::QtListView(QTreeWidget* tree) : tree_(tree) {
    tree_->setColumnCount(2);
    tree_->setRootIsDecorated(false);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->header()->hide();
    tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Column 0 stays narrow and empty. With the header hidden and no horizontal scroll bar, these
    // two widths fix the row layout.
    tree_->setColumnWidth(0, 20);
    tree_->setColumnWidth(1, 110);
    // The connection's context is the tree, so the connection ends with the tree. The handler is
    // looked up at click time, so OnClick can be called after construction.
    QObject::connect(tree_, &QTreeWidget::itemClicked, tree_, [this](QTreeWidgetItem*, int) {
        if (onClick_) onClick_();
    });
}

void QtListView::AddRow(const std::string& gbkText) {
    auto* item = new QTreeWidgetItem(tree_);
    item->setText(1, FromGbk(gbkText));
}

std::string QtListView::RowText(size_t row) const {
    QTreeWidgetItem* item = tree_->topLevelItem(static_cast<int>(row));
    return item ? ToGbk(item->text(1)) : std::string();
}

// Linear scan for the lowest selected index. Under single selection this is the one selected row,
// or nullopt when nothing is selected.
std::optional<size_t> QtListView::FirstSelected() const {
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        if (tree_->topLevelItem(i)->isSelected()) return static_cast<size_t>(i);
    return std::nullopt;
}

void QtListView::SelectOnly(size_t row) {
    tree_->clearSelection();
    if (QTreeWidgetItem* item = tree_->topLevelItem(static_cast<int>(row))) {
        item->setSelected(true);
        // NoUpdate moves the current item without touching the selection just made, so keyboard
        // navigation continues from this row.
        tree_->setCurrentItem(item, 1, QItemSelectionModel::NoUpdate);
    }
}

void QtListView::EnsureVisible(size_t row) {
    if (QTreeWidgetItem* item = tree_->topLevelItem(static_cast<int>(row))) tree_->scrollToItem(item);
}

void QtListView::PressArrowKey(int rows) {
    // Only the sign of rows matters. Any positive count sends one Down press, and zero or a
    // negative count sends one Up press, which the tree handles like a real key.
    QKeyEvent press(QEvent::KeyPress, rows > 0 ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(tree_, &press);
}

}  // namespace szt
