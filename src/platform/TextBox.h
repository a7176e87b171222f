#pragma once
/// A multi-line rich-text box. Text crosses this interface as GBK; positions count GBK bytes.
#include <cstddef>
#include <functional>
#include <string>

namespace szt {

class TextBox {
public:
    virtual ~TextBox() = default;
    virtual std::string GetText() const = 0;
    /// Replaces the whole text; fires the change handler.
    virtual void SetText(const std::string& gbk) = 0;
    virtual void SetCaret(size_t bytePosition) = 0;
    virtual size_t LineCount() const = 0;
    /// Shows bytes [start, start + length) bold in the given colour.
    virtual void Highlight(size_t start, size_t length, unsigned rgb) = 0;
    /// Called after every change of the text, by the user or by SetText.
    virtual void OnChanged(std::function<void()> handler) = 0;
    /// The selected text; empty when nothing is selected.
    virtual std::string SelectedText() const { return {}; }
    /// Back to the default character format: every highlight removed, the text kept.
    virtual void ClearHighlights() { SetText(GetText()); }
    /// Selects bytes [start, start + length) and shows them.
    virtual void Select(size_t /*start*/, size_t /*length*/) {}
    /// Scrolls the text by whole lines: down for a positive count, up for a negative one.
    virtual void ScrollLines(int lines) = 0;
    /// Inserts a text at the caret, which then follows it.
    virtual void InsertAtCaret(const std::string& gbk) = 0;
    /// A read-only box keeps its text while a process reads it line by line.
    virtual void SetReadOnly(bool /*readOnly*/) {}
};

}  // namespace szt
