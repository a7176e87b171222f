/*
 * Shows a PDF as a column of white labels, one per page, sized to the viewport width from each
 * page's point size. Reload rebuilds the labels and draws page 0 at once. Each later page is drawn
 * on its own tick of a zero-interval single-shot timer, and drawn_ counts how far this has got. A
 * resize restarts a 150 ms timer, and the pages are drawn again only if the usable width has
 * changed.
 */
#include "gui/PdfPages.h"

#include <QScrollBar>
#include <QVBoxLayout>

namespace szt {
namespace {

constexpr int kMargin = 8;

}  // namespace

PdfPages::PdfPages(QPdfDocument& document, QWidget* parent) : QScrollArea(parent), document_(document) {
    setObjectName(QStringLiteral("PdfPages"));
    setWidgetResizable(true);
    setBackgroundRole(QPalette::Dark);
    column_ = new QWidget(this);
    column_->setBackgroundRole(QPalette::Dark);
    auto* layout = new QVBoxLayout(column_);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    // The trailing stretch keeps the pages at the top; pages are inserted before it at their own
    // index.
    layout->addStretch(1);
    setWidget(column_);
    next_.setSingleShot(true);
    next_.setInterval(0);
    connect(&next_, &QTimer::timeout, this, [this] { DrawNext(); });
    // A resize draws the pages again at the new width, once the user has stopped dragging.
    resized_.setSingleShot(true);
    resized_.setInterval(150);
    connect(&resized_, &QTimer::timeout, this, [this] {
        if (PageWidth() != drawnWidth_) Reload();
    });
}

// Viewport width less both margins, at least 50: a 600 px viewport gives 584.
int PdfPages::PageWidth() const { return std::max(50, viewport()->width() - 2 * kMargin); }

QLabel* PdfPages::Page(int page) const {
    return page >= 0 && page < static_cast<int>(pages_.size()) ? pages_[page] : nullptr;
}

void PdfPages::Reload() {
    // Stops a pending draw before the labels it would index are deleted.
    next_.stop();
    for (QLabel* l : pages_) delete l;
    pages_.clear();
    drawn_ = 0;
    drawnWidth_ = PageWidth();
    auto* layout = static_cast<QVBoxLayout*>(column_->layout());
    for (int page = 0; page < document_.pageCount(); ++page) {
        auto* label = new QLabel(column_);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        const QSizeF points = document_.pagePointSize(page);
        // Height keeps the page's proportions: a 612 by 792 point page at width 584 becomes 584 ×
        // 792 / 612 ≈ 755 px high. The max guards against a zero width.
        label->setFixedSize(drawnWidth_, static_cast<int>(drawnWidth_ * points.height() / std::max(1.0, points.width())));
        label->setAutoFillBackground(true);
        label->setStyleSheet(QStringLiteral("background:white;"));
        layout->insertWidget(page, label);
        pages_.push_back(label);
    }
    verticalScrollBar()->setValue(0);
    // Draws the first page now, so it appears without waiting for the event loop.
    if (!pages_.empty()) DrawNext();
}

void PdfPages::DrawPage(int page) {
    QLabel* label = pages_[page];
    const qreal ratio = devicePixelRatioF();
    // Renders at device pixels and tags the image with the ratio, so it shows sharp at the label's
    // logical size: ratio 2 on a 584 by 755 label gives a 1168 by 1510 image.
    QImage image = document_.render(page, label->size() * ratio);
    image.setDevicePixelRatio(ratio);
    label->setPixmap(QPixmap::fromImage(std::move(image)));
}

void PdfPages::DrawNext() {
    if (drawn_ >= static_cast<int>(pages_.size())) return;
    DrawPage(drawn_++);
    // The timer is restarted only while pages remain, so each pass of the event loop draws one
    // page.
    if (drawn_ < static_cast<int>(pages_.size())) next_.start();
}

void PdfPages::resizeEvent(QResizeEvent* e) {
    QScrollArea::resizeEvent(e);
    // Each resize restarts the timer, so the reload waits until 150 ms have passed with no resize.
    if (!pages_.empty()) resized_.start();
}

}  // namespace szt
