#pragma once
namespace szt {
class CMainFrame;
/// Installs the study module on the main frame: the character list, the cards and the
/// stroke-order movies.
void RegisterStudyModule(CMainFrame& frame);
}  // namespace szt
