#pragma once
/// The report list on a QTreeWidget: an empty first column, the entry in the second.
#include <QTreeWidget>

#include "platform/ListView.h"

namespace szt {

class QtListView : public ListView {
public:
    /// The tree belongs to its Qt parent; this adapter must not outlive it.
    explicit QtListView(QTreeWidget* tree);
    void DeleteAllItems() override { tree_->clear(); }
    void AddRow(const std::string& gbkText) override;
    size_t RowCount() const override { return static_cast<size_t>(tree_->topLevelItemCount()); }
    std::string RowText(size_t row) const override;
    std::optional<size_t> FirstSelected() const override;
    void SelectOnly(size_t row) override;
    void EnsureVisible(size_t row) override;
    void SetFocus() override { tree_->setFocus(); }
    void PressArrowKey(int rows) override;
    void OnClick(std::function<void()> handler) override { onClick_ = std::move(handler); }
    void OnKeypadStep(std::function<void(int)> handler) override { onKeypad_ = std::move(handler); }

    /// The pane forwards the keypad's plus and minus here.
    void KeypadStep(int rows) {
        if (onKeypad_) onKeypad_(rows);
    }
    QTreeWidget* Tree() const { return tree_; }

private:
    QTreeWidget* tree_;
    std::function<void()> onClick_;
    std::function<void(int)> onKeypad_;
};

}  // namespace szt
