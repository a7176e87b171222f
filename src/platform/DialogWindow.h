#pragma once
/// A modeless dialog window of the program that the core shows and hides (the stroke
/// demonstration), and where the keyboard focus goes back to afterwards.

namespace szt {

class DialogWindow {
public:
    virtual ~DialogWindow() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

/// Gives the keyboard focus to the dialog of a pane (a PaneMode); modes without a dialog do
/// nothing.
class PaneFocus {
public:
    virtual ~PaneFocus() = default;
    virtual void FocusPane(int paneMode) = 0;
};

}  // namespace szt
