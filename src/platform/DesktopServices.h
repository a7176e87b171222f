#pragma once
/// The services only the desktop program has, beside the shared `PlatformServices`.
/// Pointers are never null while the desktop frame lives.
#include "platform/BrowserHost.h"
#include "platform/FrameWindow.h"
#include "platform/SettingsStore.h"
#include "platform/ShellServices.h"

namespace szt {

struct DesktopServices {
    FrameWindow* window = nullptr;
    PaneHost* panes = nullptr;
    SettingsStore* settings = nullptr;
    ShellServices* shell = nullptr;
};

}  // namespace szt
