#include "study/StudyModule.h"

#include "study/CWordManagementDlg.h"

namespace szt {

CWordManagementDlg& RegisterStudyModule(CMainFrame& frame) { return RegisterCharacterList(frame); }

}  // namespace szt
