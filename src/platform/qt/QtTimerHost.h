#pragma once
/// Window timers by id, one QTimer each, on the user-interface thread.
#include <QObject>
#include <QTimer>
#include <map>
#include <memory>

#include "platform/TimerHost.h"

namespace szt {

class QtTimerHost : public TimerHost {
public:
    void SetTimer(int id, int ms) override;
    void KillTimer(int id) override;
    bool IsArmed(int id) const override;
    void OnTimer(std::function<void(int)> handler) override { handler_ = std::move(handler); }

private:
    std::map<int, std::unique_ptr<QTimer>> timers_;
    std::function<void(int)> handler_;
};

}  // namespace szt
