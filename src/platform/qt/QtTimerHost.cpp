#include "platform/qt/QtTimerHost.h"

namespace szt {

void QtTimerHost::SetTimer(int id, int ms) {
    auto& timer = timers_[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [this, id] {
            if (handler_) handler_(id);
        });
    }
    timer->start(ms);
}

void QtTimerHost::KillTimer(int id) {
    // The timer object stays: its own timeout may be what is running now.
    if (auto it = timers_.find(id); it != timers_.end()) it->second->stop();
}

bool QtTimerHost::IsArmed(int id) const {
    auto it = timers_.find(id);
    return it != timers_.end() && it->second->isActive();
}

}  // namespace szt
