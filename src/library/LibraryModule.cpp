/*
 * Installs the character information on the learning pane, then registers the catalogue and
 * returns its dialog.
 */
#include "library/LibraryModule.h"

#include "library/CMainPlaylistDlg.h"
#include "library/CharacterInfoPane.h"

namespace szt {

CMainPlaylistDlg& RegisterLibraryModule(CMainFrame& frame, CWordManagementDlg& learningPane) {
    RegisterCharacterInformation(frame, learningPane);
    return RegisterCatalogue(frame);
}

}  // namespace szt
