// Time from building the desktop program's main window to its first paint, on the build's
// reference data: with the reference lists loading while the window shows (the program's
// way) and loaded before it shows, taken in turn within each iteration so that both see the
// same machine load. Run it on a display server: xvfb-run -a build/bench/szt_first_paint_bench
//
// Counters: background_s and at_once_s (seconds to the first paint), at_once_over_background.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <filesystem>
#include <memory>

#include "gui/MainWindow.h"
#include "platform/headless/HeadlessDesktop.h"

namespace szt {
namespace {

double SecondsToFirstPaint(bool background) {
    MemorySettingsStore settings;
    HeadlessShellServices shell;
    bool painted = false;
    MainWindowOptions o;
    o.programFolder = SZT_PROGRAM_FOLDER;
    o.settings = &settings;
    o.shell = &shell;
    o.endProcess = [](int) {};
    o.loadDataInBackground = background;
    o.firstPainted = [&painted] { painted = true; };
    QElapsedTimer clock;
    clock.start();
    auto window = std::make_unique<MainWindow>(std::move(o));
    window->show();
    while (!painted && clock.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double seconds = painted ? clock.nsecsElapsed() / 1e9 : -1;
    window->Desktop().AwaitData();
    window.reset();
    QElapsedTimer settle;  // the deleted window's deferred deletions and timers
    settle.start();
    while (settle.elapsed() < 50) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return seconds;
}

void BM_FirstPaint(benchmark::State& state) {
    if (!std::filesystem::exists(std::filesystem::path(SZT_PROGRAM_FOLDER) / "AppData/Common/HanZiCiZu.data")) {
        state.SkipWithError("needs the reference data (scripts/build-data)");
        return;
    }
    SecondsToFirstPaint(true);  // the first window pays for the web engine's start
    double background = 0, atOnce = 0;
    int n = 0;
    for (auto _ : state) {
        double b, a;
        if (n % 2 == 0) {
            b = SecondsToFirstPaint(true);
            a = SecondsToFirstPaint(false);
        } else {
            a = SecondsToFirstPaint(false);
            b = SecondsToFirstPaint(true);
        }
        if (a < 0 || b < 0) {
            state.SkipWithError("the window did not paint");
            return;
        }
        state.SetIterationTime(b);
        background += b;
        atOnce += a;
        ++n;
    }
    state.counters["background_s"] = background / n;
    state.counters["at_once_s"] = atOnce / n;
    state.counters["at_once_over_background"] = atOnce / background;
}
BENCHMARK(BM_FirstPaint)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace szt

int main(int argc, char** argv) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
