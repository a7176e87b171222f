#include "study/StudyModule.h"

namespace szt {

void RegisterStudyModule(CMainFrame&) {}

}  // namespace szt
