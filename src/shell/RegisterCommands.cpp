#include "shell/RegisterCommands.h"

#include "shell/ExtractionCommands.h"
#include "shell/PinyinCommands.h"
#include "worksheet/WorksheetCommands.h"

namespace szt {

void RegisterCommands(CMainFrame& frame) {
    RegisterExtractionCommands(frame);
    RegisterPinyinCommands(frame);
    RegisterWorksheetCommands(frame);
}

}  // namespace szt
