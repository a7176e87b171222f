/*
 * Installs the shell's command groups on the frame: extraction, pinyin, word expansion, line
 * tools, reading view and subtitles. Unlike RegisterCommands, it adds no worksheet or copybook
 * commands, and the tests use it to get these handlers alone.
 */
#include "shell/RegisterShellCommands.h"

#include "shell/ExtractionCommands.h"
#include "shell/PinyinCommands.h"
#include "shell/ReadingViewCommands.h"
#include "shell/SubtitleCommands.h"
#include "shell/TextToolCommands.h"
#include "shell/WordExpansionCommands.h"

namespace szt {

void RegisterShellCommands(CMainFrame& frame) {
    RegisterExtractionCommands(frame);
    RegisterPinyinCommands(frame);
    RegisterWordExpansionCommands(frame);
    RegisterTextToolCommands(frame);
    RegisterReadingViewCommands(frame);
    RegisterSubtitleCommands(frame);
}

}  // namespace szt
