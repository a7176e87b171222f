#pragma once
/// A report list view whose rows carry one text each (the learning pane's character list:
/// an empty first column, the entry in the second). Texts cross as GBK.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace szt {

class ListView {
public:
    virtual ~ListView() = default;
    virtual void DeleteAllItems() = 0;
    virtual void AddRow(const std::string& gbkText) = 0;
    virtual size_t RowCount() const = 0;
    /// Empty for a row that does not exist.
    virtual std::string RowText(size_t row) const = 0;
    /// The first selected row; none when nothing is selected.
    virtual std::optional<size_t> FirstSelected() const = 0;
    /// Clears the selection of every row, then selects `row`.
    virtual void SelectOnly(size_t row) = 0;
    virtual void EnsureVisible(size_t row) = 0;
    virtual void SetFocus() = 0;
    /// Plays a Down (+1) or Up (−1) key press on the focused list: the selection moves one
    /// row, stopping at either end.
    virtual void PressArrowKey(int rows) = 0;
    /// Called after a mouse click on the list, once the click has changed the selection.
    virtual void OnClick(std::function<void()> handler) = 0;
    /// Called when the numeric keypad's plus (+1) or minus (−1) is pressed anywhere in the
    /// list's pane, before the focused control sees the key.
    virtual void OnKeypadStep(std::function<void(int rows)> handler) = 0;
};

}  // namespace szt
