#include "shell/RegisterCommands.h"

#include "shell/ExtractionCommands.h"
#include "shell/PinyinCommands.h"
#include "shell/TextToolCommands.h"
#include "shell/WordExpansionCommands.h"
#include "worksheet/WorksheetCommands.h"

namespace szt {

void RegisterCommands(CMainFrame& frame) {
    RegisterExtractionCommands(frame);
    RegisterPinyinCommands(frame);
    RegisterWordExpansionCommands(frame);
    RegisterTextToolCommands(frame);
    RegisterWorksheetCommands(frame);
}

}  // namespace szt
