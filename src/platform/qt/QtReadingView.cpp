/*
 * A QTextEdit for the reading text. It exchanges positions with the core in GBK bytes and converts
 * them to and from Qt character positions. Formats go through MergeIntoAll, so both the existing
 * text and text typed later take them. The lit sentence is an extra selection drawn over the text.
 * Hidden lines, margins and centring are applied with signals blocked, so they never reach the
 * core as edits. Each textChanged clears the light and reapplies the stored margins.
 */
#include "platform/qt/QtReadingView.h"

#include <algorithm>

#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>

#include "platform/qt/QtText.h"

namespace szt {
namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace

QtReadingView::QtReadingView(QWidget* parent) : QTextEdit(parent) {
    // A new text starts with no sentence lit; the margins belong to the view, not the text.
    connect(this, &QTextEdit::textChanged, this, [this] {
        // lit_.second above 0 means a sentence is lit. LightRange(0, 0) empties the extra
        // selections and zeroes lit_.
        if (lit_.second > 0) LightRange(0, 0);
        // A negative margins_ means no margins have been set, so the document's own margins are
        // left alone.
        if (margins_ >= 0) SetMargins(margins_);
    });
}

void QtReadingView::MergeIntoAll(const QTextCharFormat& format) {
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(format);
    // Text typed or pasted from now on takes the same format.
    QTextCursor start(document());
    // The empty cursor at the start only sets the format for typing there. Making it the text
    // cursor and merging the current format carries the format to the next typed characters. This
    // also moves the caret to the start.
    start.mergeCharFormat(format);
    setTextCursor(start);
    mergeCurrentCharFormat(format);
}

void QtReadingView::ApplyDefaultFormat(const ReadingFormat& format) {
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    f.setForeground(ToQColor(format.text));
    f.setFontFamilies({FromGbk(format.faceGbk.substr(0, 31))});
    // Twips are twentieths of a point: 240 twips is 12 pt.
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
    // Rounds back to twips, using the widget font when the format carries no size. For example,
    // 10.5 pt gives 210.
    return static_cast<int>((points > 0 ? points : font().pointSizeF()) * 20 + 0.5);
}

void QtReadingView::insertFromMimeData(const QMimeData* source) {
    QTextEdit::insertFromMimeData(source);
    // The handler runs after the pasted text is already in the document.
    if (pasted_) pasted_();
}

void QtReadingView::keyPressEvent(QKeyEvent* event) {
    // Only the plus key on the numeric keypad is taken. The main keyboard's plus still types
    // normally.
    if (keypadPlus_ && event->key() == Qt::Key_Plus && (event->modifiers() & Qt::KeypadModifier)) {
        keypadPlus_();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void QtReadingView::LightRange(size_t start, size_t length) {
    QList<ExtraSelection> lit;
    if (length > 0) {
        const std::string text = ToGbk(toPlainText());
        // Byte offsets in the GBK text become Qt positions. lit_ keeps the lit range as a Qt start
        // and length.
        const int from = QtPositionOf(text, start);
        const int to = QtPositionOf(text, start + length);
        lit_ = {from, to - from};
        ExtraSelection sentence;
        sentence.cursor = QTextCursor(document());
        sentence.cursor.setPosition(from);
        sentence.cursor.setPosition(to, QTextCursor::KeepAnchor);
        // Dark on amber: it stands out on the dark page and on a bright projector alike.
        sentence.format.setBackground(QColor(0xFF, 0xC8, 0x3D));
        sentence.format.setForeground(QColor(0x20, 0x20, 0x20));
        lit.append(sentence);
        // Into sight without moving the caret, which the user may have put somewhere.
        QTextCursor end(document());
        end.setPosition(to);
        QTextCursor begin(document());
        begin.setPosition(from);
        const QRect first = cursorRect(begin), last = cursorRect(end);
        QScrollBar* bar = verticalScrollBar();
        // Scrolls by the overshoot plus one line: up when the start is above the viewport, down
        // when the end is below it. A sentence already in view leaves the scroll bar alone.
        if (first.top() < 0) bar->setValue(bar->value() + first.top() - first.height());
        else if (last.bottom() > viewport()->height()) bar->setValue(bar->value() + last.bottom() - viewport()->height() + last.height());
    } else {
        lit_ = {0, 0};
    }
    setExtraSelections(lit);
}

size_t QtReadingView::CaretPosition() const {
    // Converts the text before the caret to bytes: after 春风, the result is 4.
    return ToGbk(toPlainText().left(textCursor().position())).size();
}

void QtReadingView::SetHiddenLines(const std::vector<size_t>& lines) {
    // Showing lines is no change of the text: the core must not hear of it.
    const QSignalBlocker quiet(this);
    size_t index = 0;
    auto hidden = lines.begin();
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next(), ++index) {
        while (hidden != lines.end() && *hidden < index) ++hidden;
        b.setVisible(hidden == lines.end() || *hidden != index);
    }
    // Marking the whole document dirty makes it lay out again with the new visibility, and the
    // viewport then repaints.
    document()->markContentsDirty(0, document()->characterCount());
    viewport()->update();
}

void QtReadingView::SetMargins(int pixels) {
    margins_ = pixels;
    QTextFrameFormat f = document()->rootFrame()->frameFormat();
    // Equal margins return at once. This matters because the textChanged handler calls this method
    // after every edit.
    if (f.leftMargin() == pixels && f.rightMargin() == pixels) return;
    f.setLeftMargin(pixels);
    f.setRightMargin(pixels);
    const QSignalBlocker quiet(this);
    document()->rootFrame()->setFrameFormat(f);
}

void QtReadingView::SetCentered(bool centered) {
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(centered ? Qt::AlignHCenter : Qt::AlignLeft);
    document()->setDefaultTextOption(option);
    // Lines typed or pasted keep no alignment of their own, so the default reaches them all.
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setAlignment(centered ? Qt::AlignHCenter : Qt::AlignLeft);
    const QSignalBlocker quiet(this);
    all.mergeBlockFormat(f);
}

void QtReadingView::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = event->position().toPoint();
    QTextEdit::mousePressEvent(event);
}

void QtReadingView::mouseReleaseEvent(QMouseEvent* event) {
    QTextEdit::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    // Only a left-button release counts, and only if the mouse moved at most 4 pixels in Manhattan
    // distance and left no selection, so drags and selections report nothing.
    if (!clicked_ || event->button() != Qt::LeftButton || (at - pressedAt_).manhattanLength() > 4 ||
        textCursor().hasSelection())
        return;
    // The position nearest the click lies after the character when the click fell on its
    // right half: the character clicked is the one before.
    QTextCursor c = cursorForPosition(at);
    // Never steps back past the start of a line. The reported byte offset is the start of the
    // character, so a click on 天 in 春天 gives 2.
    if (cursorRect(c).left() > at.x() && c.position() > c.block().position()) c.setPosition(c.position() - 1);
    clicked_(ToGbk(toPlainText().left(c.position())).size());
}

void QtReadingView::wheelEvent(QWheelEvent* event) {
    // One notch is 120 units. Finer deltas give 0 notches and go to the default handling, and so
    // does any wheel movement with Ctrl held.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0 || (event->modifiers() & Qt::ControlModifier)) {
        QTextEdit::wheelEvent(event);
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    const int line = QFontMetrics(currentCharFormat().font()).lineSpacing();
    // Moves three lines per notch, upward for a positive delta. The line spacing counts as at
    // least 1 pixel.
    bar->setValue(bar->value() - notches * 3 * std::max(line, 1));
    event->accept();
}

}  // namespace szt
