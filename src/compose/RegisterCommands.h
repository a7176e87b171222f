#pragma once
namespace szt {
class CMainFrame;
/// Installs every command handler and timer stage on the main frame: the shell's own, then
/// each feature module's. The desktop program and the CLI both call this, so they run the
/// same handlers.
void RegisterCommands(CMainFrame& frame);
}  // namespace szt
