#pragma once
/// A rich-text box on QTextEdit; text crosses as GBK and positions count GBK bytes.
#include <QTextEdit>

#include "platform/TextBox.h"

namespace szt {

class QtTextBox : public TextBox {
public:
    /// The edit belongs to its Qt parent; this adapter must not outlive it.
    explicit QtTextBox(QTextEdit* edit);
    ~QtTextBox() override { QObject::disconnect(changed_); }
    std::string GetText() const override;
    void SetText(const std::string& gbk) override;
    void SetCaret(size_t bytePosition) override;
    size_t LineCount() const override;
    void Highlight(size_t start, size_t length, unsigned rgb) override;
    void OnChanged(std::function<void()> handler) override { onChanged_ = std::move(handler); }
    void Select(size_t start, size_t length) override;
    void SetReadOnly(bool readOnly) override { edit_->setReadOnly(readOnly); }
    void InsertAtCaret(const std::string& gbk) override;
    void ScrollLines(int lines) override;

    /// The selected text as GBK; empty without a selection.
    std::string SelectedText() const;
    /// Appends a text at the end and scrolls so that the last lines show.
    void Append(const std::string& gbk);
    QTextEdit* Edit() const { return edit_; }

private:
    QTextEdit* edit_;
    QMetaObject::Connection changed_;
    std::function<void()> onChanged_;
};

}  // namespace szt
