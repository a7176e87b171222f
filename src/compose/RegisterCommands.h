#pragma once
namespace szt {
class CMainFrame;
class CMainPlaylistDlg;
/// Installs every command handler and timer stage on the main frame: the shell's own, then
/// each feature module's. The desktop program and the CLI both call this, so they run the
/// same handlers. Returns the catalogue pane, which the desktop program shows.
CMainPlaylistDlg& RegisterCommands(CMainFrame& frame);
}  // namespace szt
