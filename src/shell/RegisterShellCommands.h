#pragma once
namespace szt {
class CMainFrame;
/// Installs the shell's own commands: extraction, pinyin, word expansion and the line tools.
/// The feature modules install theirs through their own registration functions.
void RegisterShellCommands(CMainFrame& frame);
}  // namespace szt
