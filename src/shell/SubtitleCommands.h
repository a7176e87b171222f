#pragma once
/// The 桌面字幕 group of the 阅读 category: the user's desktop subtitles on and off, their
/// language mode, colour and default look.
#include <string>

namespace szt {

class CMainFrame;

/// The subtitle settings the main frame keeps.
struct SubtitleSettings {
    std::string mode = "EngChn";  ///< "EngChn", "Eng" or "Chn"
};

/// Returns the settings the commands change; they live as long as the frame.
const SubtitleSettings& RegisterSubtitleCommands(CMainFrame& frame);

}  // namespace szt
