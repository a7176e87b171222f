#pragma once
namespace szt {
class CMainFrame;
class CMainPlaylistDlg;
class CTestDlg;
class CHanZiGameDlg;

/// The panes the desktop program shows over the core's state.
struct ComposedPanes {
    CMainPlaylistDlg& catalogue;
    CTestDlg& test;
    CHanZiGameDlg& game;
};

/// Installs every command handler and timer stage on the main frame: the shell's own, then
/// each feature module's. The desktop program and the CLI both call this, so they run the
/// same handlers. Returns the panes the desktop program shows.
ComposedPanes RegisterCommands(CMainFrame& frame);
}  // namespace szt
