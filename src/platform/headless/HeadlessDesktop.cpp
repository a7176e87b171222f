#include "platform/headless/HeadlessDesktop.h"

#include <filesystem>

namespace szt {

bool HeadlessShellServices::InstallFont(const std::string& path) {
    // Without a font system, a font "installs" when its file is there.
    if (!std::filesystem::is_regular_file(path)) return false;
    fonts.push_back(path);
    return true;
}

}  // namespace szt
