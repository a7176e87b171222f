/*
 * Sets FONTCONFIG_FILE to Resource/fonts.conf in the parent of the executable's folder, found
 * through /proc/self/exe, unless the variable is already non-empty or that file is missing.
 */
#include "ProgramFonts.h"

#include <stdlib.h>

#include <filesystem>

namespace szt {

void UseProgramFonts() {
    if (const char* own = std::getenv("FONTCONFIG_FILE"); own && *own) return;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return;
    auto conf = exe.parent_path().parent_path() / "Resource" / "fonts.conf";
    if (std::filesystem::is_regular_file(conf, ec)) setenv("FONTCONFIG_FILE", conf.c_str(), 1);
}

}  // namespace szt
