#pragma once
namespace szt {
class CMainFrame;
/// 取词 (word expansion as a background job, shown by timer 6100) and 乱序 on the lesson
/// text box.
void RegisterWordExpansionCommands(CMainFrame& frame);
}  // namespace szt
