#pragma once
/// Spoken answers as an activity sees them: it says which answers it expects, then polls from
/// its timer for what was heard. The voice module provides it; activities that take spoken
/// answers find it on the main frame.
#include <optional>
#include <string>
#include <vector>

namespace szt {

class SpokenAnswers {
public:
    virtual ~SpokenAnswers() = default;
    /// Listens for one of the answers (GBK). False, with a notice already posted, when it
    /// cannot (no recogniser, no microphone, no sound server, a grammar that does not load).
    virtual bool Listen(const std::vector<std::string>& answers) = 0;
    virtual void StopListening() = 0;
    virtual bool Listening() const = 0;
    /// The polling step: an utterance that matched nothing is told ("我没听清楚，请再说一遍。")
    /// and cleared; otherwise the heard answer, once.
    virtual std::optional<std::string> TakeHeard() = 0;
};

}  // namespace szt
