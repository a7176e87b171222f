/*
 * Installs the core's command groups on the main frame in a fixed sequence. The worksheet group is
 * registered inside the last call, and its return value goes straight to the copybook
 * registration, so the worksheet group is always set up before the copybook group.
 */
#include "shell/RegisterCommands.h"

#include "shell/ExtractionCommands.h"
#include "shell/PinyinCommands.h"
#include "shell/TextToolCommands.h"
#include "shell/WordExpansionCommands.h"
#include "worksheet/WorksheetCommands.h"
#include "worksheet/copybook/CopybookCommands.h"

namespace szt {

void RegisterCommands(CMainFrame& frame) {
    RegisterExtractionCommands(frame);
    RegisterPinyinCommands(frame);
    RegisterWordExpansionCommands(frame);
    RegisterTextToolCommands(frame);
    RegisterCopybookCommands(frame, RegisterWorksheetCommands(frame));
}

}  // namespace szt
