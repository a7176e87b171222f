#pragma once
/// The two one-entry notice slots and the status text. Postings come from any thread; the
/// display tick takes them on the user-interface thread. Each posting replaces its slot as
/// one unit, so a notice is never torn.
#include <mutex>
#include <optional>
#include <string>

namespace szt {

struct Notice {
    int kind = 3;
    std::string text;
    int seconds = 0;
};

class NoticeBoard {
public:
    /// Slot A, shown in the desktop subtitle window. Kind 1 warns (red), 2 is orange, others
    /// green.
    void PostNotice(int kind, std::string text, int seconds);
    /// Slot B, shown in the caption bar; always kind 3.
    void PostCaptionNotice(std::string text, int seconds);
    /// Drops the next posting to either slot.
    void SuppressNextNotice();
    void SetStatusText(std::string text);

    /// The waiting slot A notice when its text is longer than one byte; the slot is emptied.
    std::optional<Notice> TakeNotice();
    std::optional<Notice> TakeCaptionNotice();
    std::optional<std::string> TakeStatusText();

private:
    bool ConsumeSuppression();
    mutable std::mutex mutex_;
    Notice notice_;
    Notice caption_;
    bool suppressNext_ = false;
    std::string status_;
};

}  // namespace szt
