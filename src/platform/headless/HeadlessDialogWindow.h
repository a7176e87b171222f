#pragma once
/// A dialog window and pane focus without a desktop: they remember what they were told.
#include <vector>

#include "platform/DialogWindow.h"

namespace szt {

class HeadlessDialogWindow : public DialogWindow {
public:
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    bool IsShown() const override { return shown; }
    bool shown = false;
};

class HeadlessPaneFocus : public PaneFocus {
public:
    void FocusPane(int paneMode) override { focused.push_back(paneMode); }
    std::vector<int> focused;  ///< every pane given the focus, in order
};

}  // namespace szt
