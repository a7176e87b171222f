#include "shell/RegisterCommands.h"

#include "shell/ExtractionCommands.h"

namespace szt {

void RegisterCommands(CMainFrame& frame) { RegisterExtractionCommands(frame); }

}  // namespace szt
