/*
 * Runs a stroke animation one step per timer tick. AnimateStroke arms the timer, each OnStepTimer
 * sends a segment and its gap, and the last step disarms the timer and runs the finished callback
 * once. Finish draws the rest of a stroke at once and Stop drops it.
 */
#include "study/StrokeAnimation.h"

namespace szt {

void StrokeAnimation::AnimateStroke(int stroke, MovieColor color, int stepInterval, std::function<void()> finished) {
    Finish();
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
        // Taken out first: the call may start the next stroke.
        auto finished = std::move(finished_);
        // A moved-from std::function is left in an unspecified state, so it is cleared before the
        // call.
        finished_ = {};
        if (finished) finished();
    }
}

void StrokeAnimation::Finish() {
    while (step_ < kSteps) OnStepTimer();
}

void StrokeAnimation::Stop() {
    timers_.KillTimer(timerId_);
    // Marking every step done makes a later Finish or AnimateStroke send nothing more for the
    // dropped stroke.
    step_ = kSteps;
    finished_ = {};
}

}  // namespace szt
