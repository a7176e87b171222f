/*
 * Keeps a browser history as a list with a current position. A load drops the entries ahead of the
 * position, back and forward move it, and each reports the shown address to the page-complete
 * handler.
 */
#include "platform/headless/HeadlessBrowserHost.h"

namespace szt {

void HeadlessBrowserHost::Load(const std::string& address) {
    // Entries ahead are dropped. With A, B, C at position 0, loading D leaves A, D.
    if (!history_.empty()) history_.resize(position_ + 1);
    history_.push_back(address);
    position_ = history_.size() - 1;
    if (complete_) complete_(address);
}

void HeadlessBrowserHost::Navigate(const std::string& address) { Load(address); }

void HeadlessBrowserHost::Click(const std::string& address) {
    // A before-navigate handler that returns true cancels the click; Navigate never asks it.
    if (before_ && before_(address)) return;
    Load(address);
}

void HeadlessBrowserHost::GoBack() {
    if (position_ == 0 || history_.empty()) return;
    --position_;
    if (complete_) complete_(history_[position_]);
}

void HeadlessBrowserHost::GoForward() {
    if (position_ + 1 >= history_.size()) return;
    ++position_;
    if (complete_) complete_(history_[position_]);
}

void HeadlessBrowserHost::Refresh() {
    ++refreshes;
    if (!history_.empty() && complete_) complete_(history_[position_]);
}

}  // namespace szt
