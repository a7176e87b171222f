#pragma once
/// AnimateStroke: draws one stroke of a movie in eleven steps, one segment and its gap per
/// tick of the owning window's step timer (steps 0–10; step 10 names a clip no movie has, and
/// is sent all the same).
///
///   StrokeAnimation steps(timers, movie, kStepTimer);      // the owner routes kStepTimer
///   steps.AnimateStroke(2, {0, 139, 139, 255}, 30);         // to steps.OnStepTimer()
#include <functional>

#include "platform/MovieRequest.h"
#include "platform/TimerHost.h"
#include "study/StrokeMovieControl.h"

namespace szt {

class StrokeAnimation {
public:
    static constexpr int kSteps = 11;

    StrokeAnimation(TimerHost& timers, StrokeMovieControl& movie, int stepTimerId)
        : timers_(timers), movie_(movie), timerId_(stepTimerId) {}

    /// Starts the steps of `stroke` in `color`, one every `stepInterval` ms; `finished` runs
    /// after the last step. A stroke still in steps is first drawn to its end at once: a busy
    /// machine whose timers come late must not leave strokes half drawn.
    void AnimateStroke(int stroke, MovieColor color, int stepInterval, std::function<void()> finished = {});
    void OnStepTimer();
    /// Sends the steps left of the stroke in flight at once.
    void Finish();
    /// Drops the stroke in flight where it is (the movie is about to be reset or replaced).
    void Stop();

private:
    TimerHost& timers_;
    StrokeMovieControl& movie_;
    int timerId_;
    int stroke_ = 0;
    int step_ = kSteps;  ///< kSteps: no stroke in flight
    MovieColor color_;
    std::function<void()> finished_;
};

}  // namespace szt
