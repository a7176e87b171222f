#pragma once
namespace szt {
class CMainFrame;
/// 提取汉字 and 提取词组 on the lesson text box.
void RegisterExtractionCommands(CMainFrame& frame);
}  // namespace szt
