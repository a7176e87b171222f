#pragma once
namespace szt {
class CMainFrame;
class CWordManagementDlg;
/// Installs the library module on the main frame: the information line and the related
/// words of every card the learning pane shows.
void RegisterLibraryModule(CMainFrame& frame, CWordManagementDlg& learningPane);
}  // namespace szt
