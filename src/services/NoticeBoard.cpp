/*
 * Every posting and taking runs under one mutex, and each slot is overwritten whole. Taking hands
 * back a copy and empties the slot. Both slots share one pending-suppression flag, which the next
 * posting to either slot spends.
 */
#include "services/NoticeBoard.h"

namespace szt {

// The caller must hold mutex_. Each SuppressNextNotice call makes this return true exactly once,
// and that call clears the flag.
bool NoticeBoard::ConsumeSuppression() {
    if (!suppressNext_) return false;
    suppressNext_ = false;
    return true;
}

void NoticeBoard::PostNotice(int kind, std::string text, int seconds) {
    std::lock_guard lock(mutex_);
    if (ConsumeSuppression()) return;
    notice_ = Notice{kind, std::move(text), seconds};
}

void NoticeBoard::PostCaptionNotice(std::string text, int seconds) {
    std::lock_guard lock(mutex_);
    if (ConsumeSuppression()) return;
    caption_ = Notice{3, std::move(text), seconds};
}

void NoticeBoard::SuppressNextNotice() {
    std::lock_guard lock(mutex_);
    suppressNext_ = true;
}

void NoticeBoard::SetStatusText(std::string text) {
    std::lock_guard lock(mutex_);
    status_ = std::move(text);
}

std::optional<Notice> NoticeBoard::TakeNotice() {
    std::lock_guard lock(mutex_);
    // A text of zero or one byte counts as nothing to show and stays in the slot until the next
    // posting overwrites it.
    if (notice_.text.size() <= 1) return std::nullopt;
    Notice n = notice_;
    notice_.text.clear();
    return n;
}

std::optional<Notice> NoticeBoard::TakeCaptionNotice() {
    std::lock_guard lock(mutex_);
    if (caption_.text.size() <= 1) return std::nullopt;
    Notice n = caption_;
    caption_.text.clear();
    return n;
}

std::optional<std::string> NoticeBoard::TakeStatusText() {
    std::lock_guard lock(mutex_);
    if (status_.empty()) return std::nullopt;
    std::string s;
    s.swap(status_);
    return s;
}

}  // namespace szt
