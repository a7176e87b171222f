#pragma once
/// Whether a compositor runs, so that a window's transparent pixels show the desktop
/// beneath instead of black. Asked once when the main window is made.
namespace szt {

/// Wayland always composites. On X11 a compositing manager owns the selection
/// "_NET_WM_CM_S<n>" of its screen. Other platforms (offscreen, minimal) do not composite.
bool CompositorRunning();

}  // namespace szt
