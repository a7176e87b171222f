/*
 * Installs the copybook commands on the same pipeline the sheet commands register first.
 */
#include "worksheet/WorksheetModule.h"

#include "worksheet/WorksheetCommands.h"
#include "worksheet/copybook/CopybookCommands.h"

namespace szt {

void RegisterWorksheetModule(CMainFrame& frame) { RegisterCopybookCommands(frame, RegisterWorksheetCommands(frame)); }

}  // namespace szt
