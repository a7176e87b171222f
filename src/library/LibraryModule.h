#pragma once
namespace szt {
class CMainFrame;
/// Installs the library module on the main frame: character information and related words.
void RegisterLibraryModule(CMainFrame& frame);
}  // namespace szt
