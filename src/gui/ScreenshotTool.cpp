// Takes the screenshots of the desktop program that scripts/screenshot writes: the main
// window after start, then the worksheet workspace with an annotated lesson. Run it under a
// display (xvfb-run); it grabs the whole screen, so the subtitle window shows too.
//
//   szt_gui_screenshot OUTPUT_FOLDER [PROGRAM_FOLDER]
// Without a program folder it uses a small generated one.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <optional>

#include "gui/MainWindow.h"
#include "platform/qt/QtFonts.h"
#include "platform/headless/HeadlessDesktop.h"
#include "shell/WorkspaceMouse.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace {

bool Grab(const QString& path) {
    QTest::qWait(300);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    if (!shot.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), shot.width(), shot.height());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: szt_gui_screenshot OUTPUT_FOLDER [PROGRAM_FOLDER]\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qt(argc, argv);
    szt::RegisterFontFaces();
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    std::optional<szt::FixtureFolder> fixture;
    szt::MainWindowOptions options;
    if (argc > 2) {
        options.programFolder = QDir(QString::fromLocal8Bit(argv[2])).absolutePath().toStdString() + "/";
    } else {
        fixture.emplace(szt::FixtureFolder::Standard());
        options.programFolder = fixture->Path();
    }
    szt::MemorySettingsStore settings;
    szt::HeadlessShellServices shell;
    options.settings = &settings;
    options.shell = &shell;
    options.endProcess = [](int) {};
    szt::MainWindow window(std::move(options));
    window.show();

    QTest::qWait(1800);  // start-up stages 1001 and 1002, then the notice tick
    if (!Grab(out + "/main-window.png")) return 1;

    // The worksheet tools live in 书写: bring the lesson in from the clipboard and annotate it.
    QGuiApplication::clipboard()->setText(QStringLiteral("春天来了，春风吹。\n大熊猫和银行。"));
    window.Desktop().RouteCommand(szt::DesktopIds::ID_SHOW_ALL_CATEGORIES);
    window.Ribbon().ActivateCategory(QStringLiteral("书写"));
    window.Desktop().RouteCommand(32780);  // 剪贴板
    window.Workspace().Title().SetText(szt::gbk("春天来了"));
    window.Desktop().RouteCommand(32792);  // 注音
    QTest::qWait(1500);
    window.Workspace().Marks().SetText(szt::gbk("春风\n"));
    szt::OnMarkedItemsMouseUp(szt::gbk("春风"), window.Workspace().Lesson());
    if (!Grab(out + "/worksheet-workspace.png")) return 1;
    return 0;
}
