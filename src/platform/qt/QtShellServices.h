#pragma once
/// Desktop services through Qt: default programs, application fonts, the desktop entry;
/// settings through QSettings.
#include <QSettings>

#include "platform/FileManager.h"
#include "platform/SettingsStore.h"
#include "platform/ShellServices.h"

namespace szt {

class QtShellServices : public ShellServices {
public:
    bool OpenDocument(const std::string& path) override;
    bool InstallFont(const std::string& path) override;
    bool CreateDesktopShortcut(const std::string& title, const std::string& program,
                               const std::string& workingFolder) override;
};

/// Shows a file selected in the desktop's file manager (freedesktop FileManager1 over D-Bus);
/// without one, opens its folder.
class QtFileManager : public FileManager {
public:
    void ShowItem(const std::string& path) override;
};

class QtSettingsStore : public SettingsStore {
public:
    int GetInt(const std::string& key, int fallback) const override;
    void SetInt(const std::string& key, int value) override;

private:
    mutable QSettings settings_{QStringLiteral("shizitie"), QStringLiteral("shizitie")};
};

/// The desktop entry text that starts `program` in `workingFolder` (Exec quoted as the
/// desktop entry format requires, so no path character can change what runs).
std::string DesktopEntryText(const std::string& title, const std::string& program, const std::string& workingFolder);

}  // namespace szt
