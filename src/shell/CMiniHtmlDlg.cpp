/*
 * Holds the dictionary window's three fixed buttons, 50 pixels apart along the top, and maps each
 * button id to back, refresh or forward on the page's browser.
 */
#include "shell/CMiniHtmlDlg.h"

namespace szt {

const std::array<DialogButton, 3>& CMiniHtmlDlg::Buttons() {
    static const std::array<DialogButton, 3> buttons = {{
        {kBack, 10, 0, 24, 24, "后退到后一个网页"},
        {kRefresh, 60, 0, 24, 24, "刷新"},
        {kForward, 110, 0, 24, 24, "前进"},
    }};
    return buttons;
}

void CMiniHtmlDlg::OnButton(int id) {
    BrowserHost& b = page_.Browser();
    if (id == kBack) b.GoBack();
    else if (id == kRefresh) b.Refresh();
    else if (id == kForward) b.GoForward();
}

}  // namespace szt
