#pragma once
namespace szt {
class CMainFrame;
class CWordManagementDlg;
/// Installs the study module on the main frame: the character list, the cards and the
/// stroke-order movies. Returns the learning pane, which the library module fills with each
/// card's information.
CWordManagementDlg& RegisterStudyModule(CMainFrame& frame);
}  // namespace szt
