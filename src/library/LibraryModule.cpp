#include "library/LibraryModule.h"

namespace szt {

void RegisterLibraryModule(CMainFrame&) {}

}  // namespace szt
