#pragma once
/// Where a stroke is drawn with the mouse (the stroke pad, and the exercise window over its
/// movie): while handwriting is on, a held left button leaves black ink and the cursor is
/// sampled every 10 ms; on release the samples go to the core and the ink is wiped. While
/// handwriting is off a press does nothing (the movie below takes no clicks).
#include <QPainterPath>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "platform/ExerciseViews.h"

namespace szt {

class StrokeInkArea : public QWidget {
public:
    static constexpr int kSampleInterval = 10;  ///< ms, the window's timer 710
    static constexpr int kInkRadius = 8;

    /// `input` belongs to the caller and outlives this area; `opaque` paints a background
    /// (the pad) instead of leaving the widgets below visible (the exercise window).
    StrokeInkArea(ExerciseInput& input, bool opaque, QWidget* parent = nullptr);

    /// The cross cursor while drawing is on.
    void SyncHandwriting();
    const std::vector<StrokeSample>& Samples() const { return samples_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    bool On() const { return input_.handwriting && input_.handwriting(); }
    void Sample();

    ExerciseInput& input_;
    bool opaque_;
    QTimer sampler_;
    std::vector<StrokeSample> samples_;
    QPainterPath ink_;
    bool pressed_ = false;
};

}  // namespace szt
