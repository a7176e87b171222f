#pragma once
namespace szt {
class CMainFrame;
/// Installs the worksheet module on the main frame: the sheet exports and the copybooks,
/// which share one export pipeline owned by the frame.
void RegisterWorksheetModule(CMainFrame& frame);
}  // namespace szt
