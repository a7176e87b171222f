#pragma once
namespace szt {
class CMainFrame;
class CWordManagementDlg;
class CMainPlaylistDlg;
/// Installs the library module on the main frame: the information line and the related
/// words of every card the learning pane shows, and the catalogue pane, which it returns
/// for the view to show.
CMainPlaylistDlg& RegisterLibraryModule(CMainFrame& frame, CWordManagementDlg& learningPane);
}  // namespace szt
