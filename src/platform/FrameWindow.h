#pragma once
/// The main window as the core sees it: the window itself, its ribbon categories and its
/// dockable panes.
#include <string>

namespace szt {

class FrameWindow {
public:
    virtual ~FrameWindow() = default;
    virtual void Maximize() = 0;
    virtual void Hide() = 0;
    virtual void ShowStatusBar() = 0;
    /// Makes the reading view editable with the given left margin in pixels.
    virtual void PrepareReadingView(int leftMargin) = 0;
    /// `index` counts the nine categories in ribbon order.
    virtual void SetCategoryVisible(int index, bool visible) = 0;
    /// One of the looks 215–219.
    virtual void ApplyLook(int look) = 0;
    virtual void SetToolbarShown(bool shown) = 0;
    virtual void ShowAbout() = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    /// Ends the process with `code` at once; nothing else runs afterwards.
    virtual void EndProcess(int code) = 0;
};

/// The dockable panes, one per PaneMode.
class PaneHost {
public:
    virtual ~PaneHost() = default;
    virtual void ShowPane(int paneMode) = 0;
    virtual void HideAllPanes() = 0;
    /// Whether the pane of a PaneMode is on screen (the user may have closed it).
    virtual bool IsPaneShown(int paneMode) const = 0;
    /// Width in pixels of the dock area of the shown pane.
    virtual void SetDockWidth(int pixels) = 0;
};

}  // namespace szt
