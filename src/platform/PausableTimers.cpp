#include "platform/PausableTimers.h"

namespace szt {

void PausableTimers::SetTimer(int id, int ms) {
    periods_[id] = ms;
    if (!paused_) host_.SetTimer(id, ms);
}

void PausableTimers::KillTimer(int id) {
    periods_.erase(id);
    host_.KillTimer(id);
}

void PausableTimers::Pause() {
    if (paused_) return;
    paused_ = true;
    for (const auto& [id, ms] : periods_) host_.KillTimer(id);
}

void PausableTimers::Resume() {
    // A second word that the pane is shown must not push every timer a period back.
    if (!paused_) return;
    paused_ = false;
    for (const auto& [id, ms] : periods_) host_.SetTimer(id, ms);
}

}  // namespace szt
