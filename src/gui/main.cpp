// 识字帖, the desktop program.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QStringList>

#include "gui/DesktopLocale.h"
#include "gui/MainWindow.h"
#include "gui/RibbonIcons.h"
#include "platform/qt/QtFonts.h"

namespace {

// --program-folder DIR, else SHIZITIE_HOME, else the folder of the executable.
std::string ProgramFolder(const QStringList& args) {
    int at = static_cast<int>(args.indexOf(QStringLiteral("--program-folder")));
    if (at >= 0 && at + 1 < args.size()) return QDir(args[at + 1]).absolutePath().toStdString();
    const QByteArray home = qgetenv("SHIZITIE_HOME");
    if (!home.isEmpty()) return QDir(QString::fromLocal8Bit(home)).absolutePath().toStdString();
    return QCoreApplication::applicationDirPath().toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    // Chromium refuses to run its sandbox as root; an explicit setting is left alone.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("shizitie"));
    QApplication::setApplicationDisplayName(QStringLiteral("识字帖"));
    szt::RegisterFontFaces();
    szt::InstallQtTranslations(qt);
    szt::UseIconTheme();

    szt::MainWindowOptions options;
    options.programFolder = ProgramFolder(QApplication::arguments());
    szt::MainWindow window(std::move(options));
    window.show();
    return qt.exec();
}
