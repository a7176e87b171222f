/*
 * Declares the dictionary window, a QWidget that also serves the shell's DictionaryWindow
 * interface and owns the browser host and dialog that drive the page.
 */
#pragma once
/// The dictionary browser window (查字典): back, refresh and forward buttons over the page.
#include <QWebEngineView>
#include <QWidget>
#include <memory>

#include "platform/DictionaryWindow.h"
#include "platform/qt/QtBrowserHost.h"
#include "shell/CMiniHtmlDlg.h"

namespace szt {

class MiniHtmlWindow : public QWidget, public DictionaryWindow {
public:
    explicit MiniHtmlWindow(QWidget* parent = nullptr);
    CMiniHtmlDlg& Dialog() { return *dialog_; }

    BrowserHost& Browser() override { return *browser_; }
    void ShowAt(const ScreenRect& place) override;
    void Hide() override { hide(); }
    bool IsShown() const override { return isVisible(); }
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    ScreenPoint CursorPosition() const override;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    // The view is a child widget, so Qt deletes it only after the members below are destroyed and
    // no longer use it.
    QWebEngineView* view_;
    std::unique_ptr<QtBrowserHost> browser_;
    // Declared after browser_, so it is destroyed first, while the host it refers to still exists.
    std::unique_ptr<CMiniHtmlDlg> dialog_;
};

}  // namespace szt
