/*
 * A frameless, always-on-top strip that paints one line of text as a painter path. Each paint
 * clears the window to transparent, then draws the shadow, outline and base fill, then redraws the
 * outline and fill in highlight colours clipped to a left fraction of the text. Setters change
 * look_ or text_ and call update(), and paintEvent reads both. ShowPrompt also moves, resizes and
 * shows the window, while ShowSubtitle changes the text only while the window is visible.
 */
#include "platform/qt/QtSubtitleWindow.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWindow>

#include "platform/qt/QtText.h"

namespace szt {
namespace {

// Colours are kept as 0xAARRGGBB, the layout fromRgba reads.
QColor Argb(quint32 c) { return QColor::fromRgba(c); }

// Style 1 runs from the box's top to its bottom; style 2 from the top to the middle and
// back, mirrored.
QBrush FillBrush(int style, quint32 c1, quint32 c2, const QRectF& box) {
    if (style == SubtitleLook::Solid) return QBrush(Argb(c1));
    // The mirrored gradient ends at mid-height; reflect spread repeats it backwards below that
    // point.
    const qreal end = style == SubtitleLook::Vertical ? box.bottom() : box.top() + box.height() / 2;
    QLinearGradient g(QPointF(0, box.top()), QPointF(0, end));
    g.setColorAt(0, Argb(c1));
    g.setColorAt(1, Argb(c2));
    g.setSpread(style == SubtitleLook::Vertical ? QGradient::PadSpread : QGradient::ReflectSpread);
    return QBrush(g);
}

QPen OutlinePen(quint32 color, qreal width) {
    // A fully transparent colour or a width of 0 or less draws no outline at all.
    if (qAlpha(color) == 0 || width <= 0) return Qt::NoPen;
    return QPen(Argb(color), width);
}

}  // namespace

QtSubtitleWindow::QtSubtitleWindow()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_TranslucentBackground);
    // Showing the window does not take focus from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("CLyricsWindow"));
    setCursor(Qt::ArrowCursor);
    const QRect area = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                        : QRect(0, 0, 1280, 800);
    // The strip is 150 px high and ends 150 px above the bottom of the available area. For an area
    // from 0 to 799, y = 799 + 1 − 300 = 500.
    setGeometry(area.left(), area.bottom() + 1 - 150 - 150, area.width(), 150);
}

void QtSubtitleWindow::SetTextColor(Rgb c) {
    // A notice shows in its kind's colour: the gradient runs from that colour to a lighter
    // tone of it, so the three kinds stay apart at a glance.
    const quint32 base = 0xFF000000u | (quint32(c.r) << 16) | (quint32(c.g) << 8) | c.b;
    // Each channel moves halfway to 255: red 0 becomes 127, and 200 becomes 227.
    const quint32 light = 0xFF000000u | (quint32((c.r + 255) / 2) << 16) | (quint32((c.g + 255) / 2) << 8) |
                          quint32((c.b + 255) / 2);
    look_.fill = SubtitleLook::Mirrored;
    look_.fill1 = base;
    look_.fill2 = light;
    update();
}

// Base and highlight get the same solid colour, so the highlight percent makes no visible
// difference.
void QtSubtitleWindow::SetSubtitleColor(Rgb c) {
    const quint32 argb = 0xFF000000u | (quint32(c.r) << 16) | (quint32(c.g) << 8) | c.b;
    look_.fill = look_.highlightFill = SubtitleLook::Solid;
    look_.fill1 = look_.fill2 = look_.highlight1 = look_.highlight2 = argb;
    update();
}

void QtSubtitleWindow::SetSubtitleFont(const std::string& familyGbk, int pixelSize, bool bold) {
    look_.family = FromGbk(familyGbk);
    look_.pixelSize = pixelSize;
    look_.bold = bold;
    update();
}

void QtSubtitleWindow::ShowPrompt(const SubtitlePrompt& prompt) {
    const quint32 argb =
        0xFF000000u | (quint32(prompt.color.r) << 16) | (quint32(prompt.color.g) << 8) | prompt.color.b;
    // A prompt always uses this family and replaces any font set by SetSubtitleFont.
    look_.family = QStringLiteral("汉语拼音");
    look_.pixelSize = prompt.pixelSize;
    look_.bold = prompt.bold;
    look_.fill = look_.highlightFill = SubtitleLook::Solid;
    look_.fill1 = look_.fill2 = look_.highlight1 = look_.highlight2 = argb;
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                          : QRect(0, 0, 1280, 800);
    // This uses the whole screen's geometry, not the available area used by the constructor.
    setGeometry(0, prompt.top, screen.width(), prompt.height);
    SetText(FromGbk(prompt.gbk), 100);
    show();
}

void QtSubtitleWindow::ShowText(const std::string& gbk, int size) {
    look_.pixelSize = size;
    // ShowText leaves geometry and visibility alone and clears the highlight.
    SetText(FromGbk(gbk), 0);
}

void QtSubtitleWindow::SetText(const QString& text, int percent) {
    text_ = text;
    highlightPercent_ = std::clamp(percent, 0, 100);
    update();
}

QFont QtSubtitleWindow::Font() const {
    QFont f(look_.family);
    // A family that is not installed falls back to the default GUI font's family.
    const QStringList installed = QFontDatabase::families();
    bool found = installed.contains(look_.family);
    // A family that is reachable only through a font substitute also counts as installed.
    for (const QString& substitute : QFont::substitutes(look_.family)) found = found || installed.contains(substitute);
    if (!found) f = QFont(QGuiApplication::font().family());
    f.setPixelSize(look_.pixelSize);
    f.setBold(look_.bold);
    return f;
}

QRectF QtSubtitleWindow::TextBox(const QSize& client) const {
    const QSizeF size = QFontMetricsF(Font()).size(Qt::TextSingleLine, text_);
    // Text wider than the client area starts at 0 and its box is cut to the client width. Text
    // taller than the area gets a negative y.
    const qreal x = std::max<qreal>(0, (client.width() - size.width()) / 2);
    const qreal y = (client.height() - size.height()) / 2;
    return QRectF(x, y, std::min<qreal>(size.width(), client.width()), size.height());
}

void QtSubtitleWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Source mode replaces pixels instead of blending them, so what the last frame left is cleared
    // to transparent.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (text_.isEmpty()) return;
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    const QFont font = Font();
    const QRectF box = TextBox(size());
    QPainterPath path;
    // addText expects the baseline, so the ascent is added to the box top.
    path.addText(box.left(), box.top() + QFontMetricsF(font).ascent(), font, text_);
    p.setClipRect(QRectF(box.left(), 0, box.width(), height()));

    if (qAlpha(look_.shadow) != 0) p.fillPath(path.translated(2, 2), Argb(look_.shadow));
    p.strokePath(path, OutlinePen(look_.outline, look_.outlineWidth));
    p.fillPath(path, FillBrush(look_.fill, look_.fill1, look_.fill2, box));

    // At 0 there is no highlight, and at 100 it covers the whole text unclipped. Between those it
    // is clipped to a share of the box: 25% of a 400 px box is 100 px.
    if (highlightPercent_ >= 1) {
        if (highlightPercent_ <= 99)
            p.setClipRect(QRectF(box.left(), 0, box.width() * highlightPercent_ / 100.0, height()));
        p.strokePath(path, OutlinePen(look_.highlightOutline, look_.highlightOutlineWidth));
        p.fillPath(path, FillBrush(look_.highlightFill, look_.highlight1, look_.highlight2, box));
    }
}

void QtSubtitleWindow::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // The window manager moves it where it can; elsewhere follow the mouse by hand.
    if (windowHandle() && windowHandle()->startSystemMove()) return;
    // This stores where the cursor grabbed the window, so mouseMoveEvent can keep that offset
    // while dragging.
    dragOffset_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
}

void QtSubtitleWindow::mouseMoveEvent(QMouseEvent* e) {
    if (e->buttons() & Qt::LeftButton) move(e->globalPosition().toPoint() - dragOffset_);
}

}  // namespace szt

namespace szt {

void QtSubtitleWindow::ShowSubtitle(const std::string& gbk, int highlightPercent) {
    // Subtitles show only while the user has the window on; a notice may have shown it
    // meanwhile, and then its text stays.
    if (isVisible()) SetText(FromGbk(gbk), highlightPercent);
}

}  // namespace szt
