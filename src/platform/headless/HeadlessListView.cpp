/*
 * Keeps the selection within the rows: clearing drops it, an out-of-range pick clears it, the
 * first arrow press selects row 0, and a click selects before its handler runs.
 */
#include "platform/headless/HeadlessListView.h"

namespace szt {

void HeadlessListView::DeleteAllItems() {
    rows_.clear();
    selected_.reset();
    visible_.reset();
}

void HeadlessListView::SelectOnly(size_t row) {
    if (row < rows_.size()) selected_ = row;
    else selected_.reset();
}

void HeadlessListView::PressArrowKey(int rows) {
    if (rows_.empty()) return;
    if (!selected_) {
        selected_ = 0;
        return;
    }
    // With 5 rows and row 2 selected, a step of -4 gives -2, clamped to 0, and +9 gives 11,
    // clamped to 4.
    long next = static_cast<long>(*selected_) + rows;
    if (next < 0) next = 0;
    if (next >= static_cast<long>(rows_.size())) next = static_cast<long>(rows_.size()) - 1;
    selected_ = static_cast<size_t>(next);
}

void HeadlessListView::Click(size_t row) {
    SelectOnly(row);
    if (onClick_) onClick_();
}

}  // namespace szt
