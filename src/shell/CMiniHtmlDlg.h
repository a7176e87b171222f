#pragma once
/// The dictionary browser window (查字典): three buttons along the top — back, refresh,
/// forward — and the page below them. Links navigate normally.
#include <array>

#include "shell/PageHost.h"

namespace szt {

struct DialogButton {
    int id;
    int x, y, width, height;
    const char* tooltip;  ///< UTF-8
};

struct DialogRect {
    int x, y, width, height;
};

class CMiniHtmlDlg {
public:
    static constexpr int kDialogId = 356;
    static constexpr const char* kCaption = "查字典";
    static constexpr int kBack = 1029, kRefresh = 1030, kForward = 1031;
    static const std::array<DialogButton, 3>& Buttons();
    /// The page fills the dialog below the buttons.
    static DialogRect BrowserRect(int dialogWidth, int dialogHeight) {
        return {0, 30, dialogWidth, dialogHeight - 30};
    }

    explicit CMiniHtmlDlg(BrowserHost& browser) : page_(browser) {}
    void ShowPage(const std::string& gbkAddress) { page_.ShowPage(gbkAddress); }
    /// A button press; ids other than the three buttons do nothing.
    void OnButton(int id);

private:
    PageHost page_;
};

}  // namespace szt
