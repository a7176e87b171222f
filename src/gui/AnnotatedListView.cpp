/*
 * Draws the reading settler's entries as a wrapping grid of cells, each with its reading above its
 * character, and reports clicks on them. Layout rebuilds the cell rectangles from the settler on
 * Reload and on every resize; paintEvent only draws those rectangles, and EntryRect, EntryAt and
 * the click handler look entries up through them. An entry still unsettled is tinted and shows the
 * settler's suggestion in place of its own reading.
 */
#include "gui/AnnotatedListView.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/QtText.h"

namespace szt {
namespace {

// Padding in pixels around cells and rows.
constexpr int kPad = 4;
const QColor kUnsettledFill(0xFF, 0xE0, 0xB2);
const QColor kUnsettledText(0xB3, 0x4A, 0x00);
const QColor kCurrentFrame(0x1E, 0x6F, 0xD9);

// Both fonts ignore the widget's font and use fixed families and pixel sizes, so layout and
// painting measure the same way.
QFont CharacterFont(const QFont&) {
    QFont f(QStringLiteral("楷体"));
    f.setPixelSize(26);
    return f;
}

QFont ReadingFont(const QFont&) {
    QFont f(QStringLiteral("汉语拼音"));
    f.setPixelSize(15);
    return f;
}

}  // namespace

AnnotatedListView::AnnotatedListView(ReadingSettler& settler, QWidget* parent) : QWidget(parent), settler_(settler) {
    setObjectName(QStringLiteral("AnnotatedListView"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::PointingHandCursor);
}

// Layout only reads the settler; the view holds no copy of the list text.
void AnnotatedListView::Reload() {
    Layout();
    update();
}

void AnnotatedListView::SetCurrent(std::optional<size_t> entry) {
    current_ = entry;
    update();
}

// At least 200 × 100, and taller once the laid-out content needs more.
QSize AnnotatedListView::sizeHint() const { return QSize(200, std::max(contentHeight_, 100)); }

void AnnotatedListView::Layout() {
    cells_.clear();
    const std::vector<AnnotatedEntry>& entries = settler_.Entries();
    const std::vector<std::string>& suggestions = settler_.Suggestions();
    const QFontMetrics chars(CharacterFont(font())), readings(ReadingFont(font()));
    // A row is one reading line and one character line plus padding above and below.
    const int rowHeight = readings.height() + chars.height() + 2 * kPad;
    // The wrap edge uses a width of at least 60, so a widget not sized yet still gets rows.
    const int right = std::max(width(), 60) - kPad;
    int x = kPad, y = kPad;
    auto newRow = [&] {
        x = kPad;
        y += rowHeight + kPad;
    };
    cells_.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const AnnotatedEntry& e = entries[i];
        const EntryKind kind = KindOf(e);
        // A line break starts a new row and gets no cell, so EntryRect has nothing for it.
        if (kind == EntryKind::LineBreak) {
            newRow();
            continue;
        }
        Cell c{i, {}, {}, {}, e.Unsettled()};
        // A blank only moves x by half an ideographic space (U+3000) and gets no cell.
        if (kind == EntryKind::Blank) {
            x += chars.horizontalAdvance(QChar(0x3000)) / 2;
            continue;
        }
        c.character = FromGbk(e.item);
        // Only characters get a reading; an unsettled one shows its suggestion, which the
        // suggestions list holds at the entry's index.
        if (kind == EntryKind::Character) c.reading = FromGbk(c.unsettled ? suggestions[i] : e.pinyin);
        const int w = std::max(chars.horizontalAdvance(c.character), readings.horizontalAdvance(c.reading)) + 2 * kPad;
        // A mark stays with the item before it, even a little past the edge.
        if (x + w > right && x > kPad && kind != EntryKind::Mark) newRow();
        c.rect = QRect(x, y, w, rowHeight);
        // One pixel between cells.
        x += w + 1;
        cells_.push_back(std::move(c));
    }
    // The bottom of the last row plus padding, which becomes the minimum height so an enclosing
    // scroll area can show every row.
    contentHeight_ = y + rowHeight + kPad;
    setMinimumHeight(contentHeight_);
    updateGeometry();
}

void AnnotatedListView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont charFont = CharacterFont(font()), readingFont = ReadingFont(font());
    const int readingHeight = QFontMetrics(readingFont).height();
    const QColor text = palette().color(QPalette::Text);
    for (const Cell& c : cells_) {
        // Cells outside the repainted region are skipped.
        if (!c.rect.intersects(event->rect())) continue;
        if (c.unsettled) {
            p.setPen(Qt::NoPen);
            p.setBrush(kUnsettledFill);
            // The unsettled tint is inset one pixel top and bottom, and the current entry's frame
            // is drawn over it.
            p.drawRoundedRect(c.rect.adjusted(0, 1, 0, -1), 4, 4);
        }
        if (current_ && *current_ == c.entry) {
            p.setPen(QPen(kCurrentFrame, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(c.rect.adjusted(1, 1, -1, -1), 4, 4);
        }
        // Only the reading takes the unsettled colour; the character is always drawn in the
        // palette's text colour.
        p.setPen(c.unsettled ? kUnsettledText : text);
        p.setFont(readingFont);
        p.drawText(QRect(c.rect.left(), c.rect.top() + kPad, c.rect.width(), readingHeight), Qt::AlignHCenter,
                   c.reading);
        p.setPen(text);
        p.setFont(charFont);
        p.drawText(QRect(c.rect.left(), c.rect.top() + kPad + readingHeight, c.rect.width(),
                         c.rect.height() - readingHeight - kPad),
                   Qt::AlignHCenter | Qt::AlignTop, c.character);
    }
}

void AnnotatedListView::resizeEvent(QResizeEvent*) { Layout(); }

// A linear search; breaks, blanks and unknown entries give an empty QRect.
QRect AnnotatedListView::EntryRect(size_t entry) const {
    for (const Cell& c : cells_)
        if (c.entry == entry) return c.rect;
    return {};
}

std::optional<size_t> AnnotatedListView::EntryAt(const QPoint& point) const {
    for (const Cell& c : cells_)
        if (c.rect.contains(point)) return c.entry;
    return std::nullopt;
}

void AnnotatedListView::mouseReleaseEvent(QMouseEvent* e) {
    // Only a left-button release acts, and only once a handler is set; a release between cells
    // reports nothing.
    if (e->button() != Qt::LeftButton || !clicked_) return;
    if (auto entry = EntryAt(e->position().toPoint())) clicked_(*entry);
}

}  // namespace szt
