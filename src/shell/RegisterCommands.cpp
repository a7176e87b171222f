#include "shell/RegisterCommands.h"

#include "shell/ExtractionCommands.h"
#include "shell/PinyinCommands.h"

namespace szt {

void RegisterCommands(CMainFrame& frame) {
    RegisterExtractionCommands(frame);
    RegisterPinyinCommands(frame);
}

}  // namespace szt
