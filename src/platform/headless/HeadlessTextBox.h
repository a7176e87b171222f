/*
 * Windowless text box that holds GBK bytes, a caret, a selection and a list of highlight calls, so
 * tests can read what the core wrote and marked. Only SetText and InsertAtCaret run the change
 * handler.
 */
#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/TextBox.h"

namespace szt {

/// A text box without a window: holds the text and records highlights.
class HeadlessTextBox : public TextBox {
public:
    // One Highlight call as it came: byte offsets are not checked against the text.
    struct Mark {
        size_t start, length;
        unsigned rgb;
    };
    std::string GetText() const override { return text_; }
    void SetText(const std::string& gbk) override;
    // Stored as given; SetText and InsertAtCaret clamp it to the text's length before using it.
    void SetCaret(size_t bytePosition) override { caret_ = bytePosition; }
    size_t LineCount() const override;
    void Highlight(size_t start, size_t length, unsigned rgb) override { marks_.push_back({start, length, rgb}); }
    void OnChanged(std::function<void()> handler) override { onChanged_ = std::move(handler); }
    std::string SelectedText() const override { return selected_; }
    void ClearHighlights() override { marks_.clear(); }
    // With text "abc", Select(1, 10) gives "bc" and Select(5, 2) gives an empty string, while
    // Selection() keeps the raw pair.
    void Select(size_t start, size_t length) override {
        selection_ = {start, length};
        selected_ = text_.substr(std::min(start, text_.size()), length);
    }
    void SetReadOnly(bool readOnly) override { readOnly_ = readOnly; }
    void InsertAtCaret(const std::string& gbk) override;
    void ScrollLines(int lines) override { scrolledLines_ += lines; }

    /// What the user has selected (tests).
    void SetSelectedText(std::string gbk) { selected_ = std::move(gbk); }

    size_t Caret() const { return caret_; }
    std::pair<size_t, size_t> Selection() const { return selection_; }
    bool ReadOnly() const { return readOnly_; }
    /// All scrolling so far, in lines (down counts up).
    int ScrolledLines() const { return scrolledLines_; }
    const std::vector<Mark>& Highlights() const { return marks_; }

private:
    std::string text_;
    size_t caret_ = 0;
    std::vector<Mark> marks_;
    // Independent of text_: SetText leaves it in place, and only Select or SetSelectedText change
    // it.
    std::string selected_;
    std::pair<size_t, size_t> selection_{0, 0};
    bool readOnly_ = false;
    int scrolledLines_ = 0;
    std::function<void()> onChanged_;
};

}  // namespace szt
