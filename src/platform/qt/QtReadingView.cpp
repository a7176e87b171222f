#include "platform/qt/QtReadingView.h"

#include <algorithm>

#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <QTextCursor>

#include "platform/qt/QtText.h"

namespace szt {
namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace

QtReadingView::QtReadingView(QWidget* parent) : QTextEdit(parent) {}

void QtReadingView::MergeIntoAll(const QTextCharFormat& format) {
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(format);
    // Text typed or pasted from now on takes the same format.
    QTextCursor start(document());
    start.mergeCharFormat(format);
    setTextCursor(start);
    mergeCurrentCharFormat(format);
}

void QtReadingView::ApplyDefaultFormat(const ReadingFormat& format) {
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    f.setForeground(ToQColor(format.text));
    f.setFontFamilies({FromGbk(format.faceGbk.substr(0, 31))});
    f.setFontPointSize(format.sizeTwips / 20.0);
    MergeIntoAll(f);
    SetBackground(format.background);
}

void QtReadingView::SetTextSize(int twips) {
    QTextCharFormat f;
    f.setFontPointSize(twips / 20.0);
    MergeIntoAll(f);
}

void QtReadingView::SetTextColor(Rgb color) {
    QTextCharFormat f;
    f.setForeground(ToQColor(color));
    MergeIntoAll(f);
}

void QtReadingView::SetBackground(Rgb color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(color));
    setPalette(p);
}

int QtReadingView::TextSizeTwips() const {
    const qreal points = currentCharFormat().fontPointSize();
    return static_cast<int>((points > 0 ? points : font().pointSizeF()) * 20 + 0.5);
}

void QtReadingView::insertFromMimeData(const QMimeData* source) {
    QTextEdit::insertFromMimeData(source);
    if (pasted_) pasted_();
}

void QtReadingView::keyPressEvent(QKeyEvent* event) {
    if (keypadPlus_ && event->key() == Qt::Key_Plus && (event->modifiers() & Qt::KeypadModifier)) {
        keypadPlus_();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void QtReadingView::wheelEvent(QWheelEvent* event) {
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0 || (event->modifiers() & Qt::ControlModifier)) {
        QTextEdit::wheelEvent(event);
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    const int line = QFontMetrics(currentCharFormat().font()).lineSpacing();
    bar->setValue(bar->value() - notches * 3 * std::max(line, 1));
    event->accept();
}

}  // namespace szt
