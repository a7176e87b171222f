#include "study/StrokeAnimation.h"

namespace szt {

void StrokeAnimation::AnimateStroke(int stroke, MovieColor color, int stepInterval, std::function<void()> finished) {
    stroke_ = stroke;
    color_ = color;
    step_ = 0;
    finished_ = std::move(finished);
    timers_.SetTimer(timerId_, stepInterval);
}

void StrokeAnimation::OnStepTimer() {
    if (step_ < kSteps) {
        const std::string address = ClipAddress(stroke_, step_);
        movie_.ColorStrokeSegment(address, color_);
        movie_.ColorGapSegment(address, color_);
        ++step_;
    }
    if (step_ >= kSteps) {
        timers_.KillTimer(timerId_);
        if (finished_) finished_();
    }
}

}  // namespace szt
