/*
 * Draws a one-line notice as a rounded, translucent pill over the bottom of its parent window, in
 * a light tone of the last colour set. ShowText stores the text, places the toast and raises it.
 * The event filter on the parent places the toast again on each resize while it is visible. This
 * keeps it centred above the window's bottom edge, or above a visible status bar.
 */
#include "platform/qt/QtNoticeToast.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMainWindow>
#include <QPainter>
#include <QStatusBar>

#include "platform/qt/QtText.h"

namespace szt {
namespace {

constexpr int kMarginX = 18;
constexpr int kHeight = 40;
constexpr int kAboveBottom = 10;

// A light tone of the kind's colour reads well on the dark, translucent ground.
QColor OnDark(const QColor& c) { return c.lightness() < 140 ? c.lighter(160) : c; }

}  // namespace

QtNoticeToast::QtNoticeToast(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("NoticeToast"));
    // Clicks pass through to the widgets below. The corners outside the rounded shape are left
    // unpainted.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    QFont f = font();
    f.setPixelSize(18);
    f.setBold(true);
    setFont(f);
    window->installEventFilter(this);
    hide();
}

void QtNoticeToast::ShowText(const std::string& gbk, int) {
    text_ = FromGbk(gbk);
    if (text_.isEmpty()) {
        hide();
        return;
    }
    Place();
    show();
    raise();
    update();
}

void QtNoticeToast::Place() {
    QWidget* window = parentWidget();
    const int textWidth = QFontMetrics(font()).horizontalAdvance(text_);
    // The width is the text plus both margins and 8 pixels of slack. It is capped at nine tenths
    // of the window's width, but the cap never goes below 100. For example, a 600-wide window caps
    // the width at 540.
    const int w = std::min(textWidth + 2 * kMarginX + 8, std::max(100, window->width() * 9 / 10));
    int bottom = window->height() - kAboveBottom;
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->statusBar()->isVisible())
        bottom -= main->statusBar()->height();
    // The toast is centred horizontally, and its bottom sits 10 pixels above the window's bottom,
    // or above the status bar's top.
    setGeometry((window->width() - w) / 2, bottom - kHeight, w, kHeight);
}

void QtNoticeToast::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30, 190));
    p.drawRoundedRect(rect(), kHeight / 2.0, kHeight / 2.0);
    p.setPen(OnDark(color_));
    // Text wider than the space inside the margins is cut at the right with an ellipsis.
    const QString shown = QFontMetrics(font()).elidedText(text_, Qt::ElideRight, width() - 2 * kMarginX);
    p.drawText(rect().adjusted(kMarginX, 0, -kMarginX, 0), Qt::AlignCenter, shown);
}

bool QtNoticeToast::eventFilter(QObject* watched, QEvent* event) {
    // The parent's events pass on unchanged; the toast only re-places itself.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) Place();
    return QWidget::eventFilter(watched, event);
}

}  // namespace szt
