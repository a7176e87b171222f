#include "library/LibraryModule.h"

#include "library/CharacterInfoPane.h"

namespace szt {

void RegisterLibraryModule(CMainFrame& frame, CWordManagementDlg& learningPane) {
    RegisterCharacterInformation(frame, learningPane);
}

}  // namespace szt
