#include "compose/RegisterCommands.h"

#include "library/LibraryModule.h"
#include "media/MediaModule.h"
#include "shell/RegisterShellCommands.h"
#include "study/StudyModule.h"
#include "worksheet/WorksheetModule.h"

namespace szt {

CMainPlaylistDlg& RegisterCommands(CMainFrame& frame) {
    RegisterShellCommands(frame);
    RegisterWorksheetModule(frame);
    RegisterMediaModule(frame);
    return RegisterLibraryModule(frame, RegisterStudyModule(frame));
}

}  // namespace szt
