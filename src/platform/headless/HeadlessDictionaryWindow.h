#pragma once
/// The dictionary window without a desktop: a recording browser on a 1920×1080 screen with a
/// mouse the test moves.
#include "platform/DictionaryWindow.h"
#include "platform/headless/HeadlessBrowserHost.h"

namespace szt {

class HeadlessDictionaryWindow : public DictionaryWindow {
public:
    BrowserHost& Browser() override { return browser; }
    void ShowAt(const ScreenRect& where) override {
        place = where;
        shown = true;
    }
    void Hide() override { shown = false; }
    bool IsShown() const override { return shown; }
    int ScreenWidth() const override { return 1920; }
    int ScreenHeight() const override { return 1080; }
    ScreenPoint CursorPosition() const override { return cursor; }

    HeadlessBrowserHost browser;
    ScreenRect place;
    ScreenPoint cursor;
    bool shown = false;
};

}  // namespace szt
