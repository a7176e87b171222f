#pragma once
/// Whether a pane is on screen, and word when that changes: a pane's animations stop while
/// nobody can see them.
#include <functional>

namespace szt {

class PaneVisibility {
public:
    virtual ~PaneVisibility() = default;
    virtual bool IsShown() const = 0;
    /// `handler` gets true when the pane comes on screen and false when it leaves it; an
    /// empty handler ends the calls.
    virtual void OnShownChanged(std::function<void(bool shown)> handler) = 0;
};

}  // namespace szt
