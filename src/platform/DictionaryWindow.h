#pragma once
/// The small dictionary browser window (查字典): created hidden, then only placed, shown and
/// hidden, so its history carries back and forward across lookups.
#include "platform/BrowserHost.h"

namespace szt {

struct ScreenPoint {
    int x = 0, y = 0;
};

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Contains(ScreenPoint p) const { return p.x > x && p.x < x + width && p.y > y && p.y < y + height; }
};

class DictionaryWindow {
public:
    virtual ~DictionaryWindow() = default;
    virtual BrowserHost& Browser() = 0;
    /// Moves the window to `place` (screen coordinates) and shows it.
    virtual void ShowAt(const ScreenRect& place) = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    /// Where the mouse is now, in screen coordinates.
    virtual ScreenPoint CursorPosition() const = 0;
};

}  // namespace szt
