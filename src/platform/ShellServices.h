#pragma once
/// Desktop services outside the program's windows. Paths are file-system paths (UTF-8).
#include <string>

namespace szt {

class ShellServices {
public:
    virtual ~ShellServices() = default;
    /// Opens a document with the desktop's default program; false when that cannot start.
    virtual bool OpenDocument(const std::string& path) = 0;
    /// Registers a font file for this process; false when the file is missing or unusable.
    virtual bool InstallFont(const std::string& path) = 0;
    /// Writes (replaces) the desktop entry that starts `program`; false when the user has no
    /// desktop folder or it cannot be written.
    virtual bool CreateDesktopShortcut(const std::string& title, const std::string& program,
                                       const std::string& workingFolder) = 0;
};

}  // namespace szt
