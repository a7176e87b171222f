#include "platform/qt/QtTextBox.h"

#include <algorithm>

#include <QScrollBar>
#include <QTextLayout>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/qt/QtText.h"

namespace szt {

QtTextBox::QtTextBox(QTextEdit* edit) : edit_(edit) {
    edit_->setAcceptRichText(false);
    changed_ = QObject::connect(edit_, &QTextEdit::textChanged, edit_, [this] {
        if (onChanged_) onChanged_();
    });
}

std::string QtTextBox::GetText() const { return ToGbk(edit_->toPlainText()); }

void QtTextBox::SetText(const std::string& gbk) { edit_->setPlainText(FromGbk(gbk)); }

void QtTextBox::SetCaret(size_t bytePosition) {
    QTextCursor c = edit_->textCursor();
    c.setPosition(QtPositionOf(GetText(), bytePosition));
    edit_->setTextCursor(c);
}

size_t QtTextBox::LineCount() const { return static_cast<size_t>(edit_->document()->blockCount()); }

void QtTextBox::Highlight(size_t start, size_t length, unsigned rgb) {
    const std::string text = GetText();
    QTextCursor c(edit_->document());
    c.setPosition(QtPositionOf(text, start));
    c.setPosition(QtPositionOf(text, start + length), QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    f.setForeground(QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    // A format change is not a text change: the change handler must not see it.
    QSignalBlocker quiet(edit_);
    c.mergeCharFormat(f);
}

void QtTextBox::Select(size_t start, size_t length) {
    const std::string text = GetText();
    QTextCursor c(edit_->document());
    c.setPosition(QtPositionOf(text, start));
    c.setPosition(QtPositionOf(text, start + length), QTextCursor::KeepAnchor);
    edit_->setTextCursor(c);
    edit_->ensureCursorVisible();
}

std::string QtTextBox::SelectedText() const {
    // QTextCursor marks paragraph ends with U+2029.
    return ToGbk(edit_->textCursor().selectedText().replace(QChar(0x2029), QChar('\n')));
}

void QtTextBox::InsertAtCaret(const std::string& gbk) {
    QTextCursor c = edit_->textCursor();
    // A shown selection marks a line; it is not text to be replaced.
    c.clearSelection();
    c.insertText(FromGbk(gbk));
    edit_->setTextCursor(c);
    edit_->ensureCursorVisible();
}

void QtTextBox::ScrollLines(int lines) {
    // A line is as high as the text's own first line, which may be far larger than the
    // widget's font.
    int height = edit_->fontMetrics().lineSpacing();
    if (QTextLayout* layout = edit_->document()->firstBlock().layout(); layout && layout->lineCount() > 0)
        height = std::max(1, static_cast<int>(layout->lineAt(0).height()));
    QScrollBar* bar = edit_->verticalScrollBar();
    bar->setValue(bar->value() + lines * height);
}

void QtTextBox::Append(const std::string& gbk) {
    QTextCursor c(edit_->document());
    c.movePosition(QTextCursor::End);
    c.insertText(FromGbk(gbk));
    edit_->verticalScrollBar()->setValue(edit_->verticalScrollBar()->maximum());
}

}  // namespace szt
