/*
 * Registers the shell's handlers, then each feature module's, in a fixed order, and gathers the
 * three panes the registrations return.
 */
#include "compose/RegisterCommands.h"

#include "exam/ExamModule.h"
#include "games/GameModule.h"
#include "library/LibraryModule.h"
#include "media/MediaModule.h"
#include "shell/RegisterShellCommands.h"
#include "study/StudyModule.h"
#include "worksheet/WorksheetModule.h"

namespace szt {

ComposedPanes RegisterCommands(CMainFrame& frame) {
    RegisterShellCommands(frame);
    RegisterWorksheetModule(frame);
    RegisterMediaModule(frame);
    CTestDlg& test = RegisterExamModule(frame);
    CHanZiGameDlg& game = RegisterGameModule(frame);
    // RegisterStudyModule runs before RegisterLibraryModule, because its result is an argument to
    // it; the library module's return becomes the catalogue pane.
    return {RegisterLibraryModule(frame, RegisterStudyModule(frame)), test, game};
}

}  // namespace szt
