#pragma once
namespace szt {
class CMainFrame;
/// Installs every command handler and timer stage of the core on the main frame; the desktop
/// program and the CLI both call this, so they run the same handlers.
void RegisterCommands(CMainFrame& frame);
}  // namespace szt
