#pragma once
/// A timer host on a virtual clock: Advance(ms) fires every due timer in time order, so
/// stage sequences run deterministically without sleeping.
#include <cstdint>
#include <map>

#include "platform/TimerHost.h"

namespace szt {

class FakeTimerHost : public TimerHost {
public:
    void SetTimer(int id, int ms) override;
    void KillTimer(int id) override { timers_.erase(id); }
    bool IsArmed(int id) const override { return timers_.count(id) != 0; }
    void OnTimer(std::function<void(int)> handler) override { handler_ = std::move(handler); }

    /// Moves the clock forward by `ms`, firing due timers; returns how many fired.
    int Advance(int64_t ms);
    /// Advances in steps until no timer is armed but the permanent ones in `ignore`, or
    /// `limitMs` has passed. Returns true when the work ran out before the limit.
    bool RunUntilIdle(int64_t limitMs, std::initializer_list<int> ignore = {});
    int64_t Now() const { return now_; }
    int ArmedCount() const { return static_cast<int>(timers_.size()); }

private:
    struct Timer {
        int period;
        int64_t due;
    };
    std::map<int, Timer> timers_;
    std::function<void(int)> handler_;
    int64_t now_ = 0;
};

}  // namespace szt
