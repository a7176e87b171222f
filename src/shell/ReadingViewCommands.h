#pragma once
/// The 阅读 category's font and colour commands of the reading view, and the paste that
/// brings pasted text into the reading look. The reading settings of the application are
/// what these commands change, so the next start keeps them.
#include "platform/ReadingView.h"

namespace szt {

class CMainFrame;
struct DisplaySettings;

/// The reading format of the application's display settings.
ReadingFormat ReadingFormatOf(const DisplaySettings& display);

void RegisterReadingViewCommands(CMainFrame& frame);

}  // namespace szt
