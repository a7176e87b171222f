/*
 * Runs a virtual clock over a map of periodic timers keyed by id. SetTimer arms or re-arms an id,
 * Advance fires due timers in time order, and RunUntilIdle steps the clock until only ignored
 * timers remain.
 */
#include "platform/headless/FakeTimerHost.h"

#include <algorithm>

namespace szt {

// The period is raised to at least 1 ms, so a zero period cannot fire endlessly inside one
// Advance.
void FakeTimerHost::SetTimer(int id, int ms) { timers_[id] = Timer{std::max(ms, 1), now_ + std::max(ms, 1)}; }

int FakeTimerHost::Advance(int64_t ms) {
    const int64_t end = now_ + ms;
    int fired = 0;
    for (;;) {
        auto next = std::min_element(timers_.begin(), timers_.end(), [](const auto& a, const auto& b) {
            // Timers due at the same moment fire lowest id first.
            return a.second.due != b.second.due ? a.second.due < b.second.due : a.first < b.first;
        });
        if (next == timers_.end() || next->second.due > end) break;
        int id = next->first;
        // The clock reads the firing time while the handler runs. Rescheduling before the call
        // lets the handler kill or reset this timer, and the search repeats each round, so such
        // changes take effect.
        now_ = next->second.due;
        next->second.due += next->second.period;
        ++fired;
        if (handler_) handler_(id);
    }
    now_ = end;
    return fired;
}

bool FakeTimerHost::RunUntilIdle(int64_t limitMs, std::initializer_list<int> ignore) {
    const int64_t end = now_ + limitMs;
    auto busy = [&] {
        return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) {
            return std::find(ignore.begin(), ignore.end(), t.first) == ignore.end();
        });
    };
    while (busy()) {
        if (now_ >= end) return false;
        // Steps of 100 ms, so the clock may pass the limit by up to one step before this returns
        // false.
        Advance(100);
    }
    return true;
}

}  // namespace szt
