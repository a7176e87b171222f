#pragma once
/// Window timers by integer id. The host calls the registered handler with the id each time
/// a timer is due; a timer repeats until it is killed.
#include <functional>

namespace szt {

class TimerHost {
public:
    virtual ~TimerHost() = default;
    /// Arms (or re-arms) timer `id` with period `ms`.
    virtual void SetTimer(int id, int ms) = 0;
    virtual void KillTimer(int id) = 0;
    virtual bool IsArmed(int id) const = 0;
    virtual void OnTimer(std::function<void(int id)> handler) = 0;
};

}  // namespace szt
