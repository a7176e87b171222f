#pragma once
/// A pane that is on screen until a test says otherwise.
#include "platform/PaneVisibility.h"

namespace szt {

class HeadlessPaneVisibility : public PaneVisibility {
public:
    bool IsShown() const override { return shown_; }
    void OnShownChanged(std::function<void(bool)> handler) override { handler_ = std::move(handler); }

    /// Shows or hides the pane; the handler hears of a change only.
    void SetShown(bool shown) {
        if (shown == shown_) return;
        shown_ = shown;
        if (handler_) handler_(shown);
    }

private:
    bool shown_ = true;
    std::function<void(bool)> handler_;
};

}  // namespace szt
