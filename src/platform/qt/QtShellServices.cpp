/*
 * Desktop services on Qt: it opens a file with its default program, registers a font for this
 * process, writes a desktop entry onto the user's desktop, shows a file in the file manager over
 * D-Bus or opens its folder instead, and stores integer settings in QSettings. The functions share
 * no state except the settings object, and SetInt writes to storage after every change.
 */
#include "platform/qt/QtShellServices.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QUrl>

namespace szt {

bool QtShellServices::OpenDocument(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

bool QtShellServices::InstallFont(const std::string& path) {
    // addApplicationFont returns an id of 0 or more on success and -1 on failure; the font is
    // registered for this application only.
    return QFontDatabase::addApplicationFont(QString::fromStdString(path)) >= 0;
}

std::string DesktopEntryText(const std::string& title, const std::string& program, const std::string& workingFolder) {
    // Exec arguments are quoted; inside quotes ", `, $ and \ are escaped with a backslash,
    // and the backslash itself doubles again because the value is a string.
    std::string quoted = "\"";
    for (char c : program) {
        // Each backslash becomes four: for program a\b the Exec value is "a\\\\b". A quote,
        // backtick or dollar gets two backslashes before it, and % is doubled.
        if (c == '\\') quoted += "\\\\\\\\";
        else if (c == '"' || c == '`' || c == '$') quoted += std::string("\\\\") + c;
        else if (c == '%') quoted += "%%";
        else quoted += c;
    }
    quoted += "\"";
    std::string path;
    // Path is not quoted, so only the string-level escape applies: each backslash is doubled.
    for (char c : workingFolder) path += c == '\\' ? std::string("\\\\") : std::string(1, c);
    // The title goes into Name as it is, so CreateDesktopShortcut must reject line breaks before
    // calling this.
    return "[Desktop Entry]\nType=Application\nName=" + title + "\nExec=" + quoted + "\nPath=" + path +
           "\nIcon=accessories-dictionary\nTerminal=false\nCategories=Education;\n";
}

bool QtShellServices::CreateDesktopShortcut(const std::string& title, const std::string& program,
                                            const std::string& workingFolder) {
    // A line break would start a new key in the entry.
    for (const std::string* value : {&title, &program, &workingFolder})
        if (value->find_first_of("\r\n") != std::string::npos) return false;
    // Qt returns the home folder as the desktop location where there is no desktop folder, so the
    // home-path check below stops the entry from landing in home.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Only a desktop that exists gets the entry; a home without one is left as it is.
    if (desktop.isEmpty() || !QFileInfo(desktop).isDir() || desktop == QDir::homePath()) return false;
    // The file is named after the title, so an existing entry with that title is truncated and
    // overwritten.
    QFile file(desktop + QLatin1Char('/') + QString::fromStdString(title) + QStringLiteral(".desktop"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const std::string text = DesktopEntryText(title, program, workingFolder);
    // A short write returns false and leaves the partly written file in place.
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) return false;
    file.close();
    // The owner-execute bit is added to the existing permissions. Its result is not checked, so
    // success depends only on the write.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return true;
}

void QtFileManager::ShowItem(const std::string& path) {
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                                       QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("ShowItems"));
    // ShowItems takes a list of URIs and a startup id; an empty startup id is sent.
    call << QStringList{url.toString()} << QString();
    // This blocks the calling thread for up to 3000 ms while waiting for the file manager.
    QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
    // An error reply or a timeout falls through to opening the containing folder.
    if (reply.type() == QDBusMessage::ReplyMessage) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absolutePath()));
}

int QtSettingsStore::GetInt(const std::string& key, int fallback) const {
    bool ok = false;
    // A stored value that is not an integer gives the fallback instead of 0.
    int value = settings_.value(QString::fromStdString(key), fallback).toInt(&ok);
    return ok ? value : fallback;
}

void QtSettingsStore::SetInt(const std::string& key, int value) {
    settings_.setValue(QString::fromStdString(key), value);
    // sync writes the value at once, instead of waiting for QSettings to write it later.
    settings_.sync();
}

}  // namespace szt
