/*
 * Records a mouse stroke. A press starts a precise timer that samples the cursor's global screen
 * position, and each move adds an ink circle to a path that paintEvent fills. The release takes
 * one last sample, stops the timer, wipes the ink and hands the samples to onStroke. The press,
 * timer and release share pressed_, samples_ and ink_. A tick that finds pressed_ cleared stops
 * the timer itself.
 */
#include "gui/StrokeInkArea.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include "study/exercise/StrokeRecognizer.h"

namespace szt {

StrokeInkArea::StrokeInkArea(ExerciseInput& input, bool opaque, QWidget* parent)
    : QWidget(parent), input_(input), opaque_(opaque) {
    sampler_.setInterval(kSampleInterval);
    sampler_.setTimerType(Qt::PreciseTimer);
    connect(&sampler_, &QTimer::timeout, this, [this] { Sample(); });
    if (!opaque_) setAttribute(Qt::WA_TranslucentBackground);
    SyncHandwriting();
}

void StrokeInkArea::SyncHandwriting() { setCursor(On() ? Qt::CrossCursor : Qt::ArrowCursor); }

void StrokeInkArea::enterEvent(QEnterEvent* event) {
    SyncHandwriting();
    QWidget::enterEvent(event);
}

void StrokeInkArea::Sample() {
    if (!pressed_) {
        sampler_.stop();
        return;
    }
    // Past kMaxStrokeSamples the stroke keeps its first samples and drops later ones, while the
    // timer runs on until release.
    if (samples_.size() >= kMaxStrokeSamples) return;
    const QPoint p = QCursor::pos();
    samples_.push_back({p.x(), p.y()});
}

void StrokeInkArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !On()) return QWidget::mousePressEvent(event);
    pressed_ = true;
    samples_.clear();
    ink_ = QPainterPath();
    ink_.addEllipse(event->position(), kInkRadius, kInkRadius);
    sampler_.start();
    Sample();
    update();
}

void StrokeInkArea::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) return QWidget::mouseMoveEvent(event);
    ink_.addEllipse(event->position(), kInkRadius, kInkRadius);
    update();
}

void StrokeInkArea::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_ || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    Sample();
    pressed_ = false;
    sampler_.stop();
    // samples_ is moved out and then cleared, so it is left empty and valid. The callback runs
    // last, so it sees the area already reset.
    const std::vector<StrokeSample> stroke = std::move(samples_);
    samples_.clear();
    ink_ = QPainterPath();
    update();
    if (input_.onStroke) input_.onStroke(stroke);
}

void StrokeInkArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (opaque_) p.fillRect(rect(), palette().window());
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(ink_, Qt::black);
}

}  // namespace szt
