#pragma once
/// A list view without a window: rows, one selection, and a click played by tests.
#include <vector>

#include "platform/ListView.h"

namespace szt {

class HeadlessListView : public ListView {
public:
    void DeleteAllItems() override;
    void AddRow(const std::string& gbkText) override { rows_.push_back(gbkText); }
    size_t RowCount() const override { return rows_.size(); }
    std::string RowText(size_t row) const override { return row < rows_.size() ? rows_[row] : std::string(); }
    std::optional<size_t> FirstSelected() const override { return selected_; }
    void SelectOnly(size_t row) override;
    void EnsureVisible(size_t row) override { visible_ = row; }
    void SetFocus() override { focused_ = true; }
    void PressArrowKey(int rows) override;
    void OnClick(std::function<void()> handler) override { onClick_ = std::move(handler); }
    void OnKeypadStep(std::function<void(int)> handler) override { onKeypad_ = std::move(handler); }

    /// A mouse click on `row`: it becomes the selection, then the click handler runs.
    void Click(size_t row);
    /// The keypad's plus (+1) or minus (−1).
    void PressKeypad(int rows) {
        if (onKeypad_) onKeypad_(rows);
    }
    bool Focused() const { return focused_; }
    std::optional<size_t> VisibleRow() const { return visible_; }

private:
    std::vector<std::string> rows_;
    std::optional<size_t> selected_;
    std::optional<size_t> visible_;
    bool focused_ = false;
    std::function<void()> onClick_;
    std::function<void(int)> onKeypad_;
};

}  // namespace szt
