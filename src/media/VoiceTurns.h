#pragma once
/// One voice at a time. Whoever starts to speak claims the voice, and every other user of it
/// stops, so a newer request always wins: 播放 ends a dictation, a dictation ends the
/// reading, and so on.
#include <functional>
#include <map>

namespace szt {

class VoiceTurns {
public:
    enum class User { Dictation, Dialogue, Drills, Reading, Replay };

    /// How `user` stops when another claims the voice; it must do nothing when not running.
    void OnStop(User user, std::function<void()> stop) { stops_[user] = std::move(stop); }
    /// Stops every user but `user`.
    void Claim(User user) {
        for (auto& [other, stop] : stops_)
            if (other != user && stop) stop();
    }

private:
    std::map<User, std::function<void()>> stops_;
};

}  // namespace szt
