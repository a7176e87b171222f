#pragma once
/// The timers of one window, held while the window is off screen: Pause kills every armed
/// one at the host and keeps its period, Resume arms them again, each with a full period.
/// Ids, handlers and dispatch stay the host's.
///
///   PausableTimers timers(host);
///   timers.SetTimer(344510, 700);
///   timers.Pause();    // host: 344510 no longer armed
///   timers.Resume();   // host: 344510 armed at 700 ms again
#include <map>

#include "platform/TimerHost.h"

namespace szt {

class PausableTimers : public TimerHost {
public:
    explicit PausableTimers(TimerHost& host) : host_(host) {}

    /// While paused the timer is only noted; it starts on Resume.
    void SetTimer(int id, int ms) override;
    void KillTimer(int id) override;
    /// True for a timer armed here, also while it is held by a pause.
    bool IsArmed(int id) const override { return periods_.count(id) != 0; }
    void OnTimer(std::function<void(int id)> handler) override { host_.OnTimer(std::move(handler)); }

    void Pause();
    void Resume();
    bool Paused() const { return paused_; }

private:
    TimerHost& host_;
    std::map<int, int> periods_;  ///< armed timers and their periods
    bool paused_ = false;
};

}  // namespace szt
