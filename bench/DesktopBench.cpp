// Speed of the desktop program's worksheet workspace: opening the reading picker on a
// 20,000-character lesson (target < 50 ms) and showing the first page of an exported sheet
// (target < 500 ms after the PDF is written). Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <string>

#include "PinyinData.h"
#include "gui/WorkspaceWidget.h"
#include "platform/headless/HeadlessDesktop.h"
#include "platform/headless/HeadlessFileManager.h"
#include "text/Encoding.h"

namespace szt {
namespace {

// 20,000 items, one in ten a polyphone still to settle, a line break every 30 items.
std::string AnnotatedList(size_t items) {
    const auto chars = bench::GbkCharacters(500);
    std::string list;
    for (size_t i = 0; i < items; ++i) {
        if (i % 30 == 29) {
            list += "#(#)\n";
            continue;
        }
        list += chars[i % chars.size()] + (i % 10 == 3 ? "(de*di*di*di)\n" : "(pin)\n");
    }
    return list;
}

struct Workspace {
    HeadlessShellServices shell;
    HeadlessFileManager files;
    WorkspaceWidget widget{shell, files};
    Workspace() {
        widget.resize(960, 800);
        widget.show();
    }
};

// A click on an unsettled item: the picker filled and placed next to it.
void BM_PickerOpen(benchmark::State& state) {
    Workspace w;
    w.widget.Annotated().SetText(AnnotatedList(20000));
    std::vector<size_t> unsettled;
    const auto& entries = w.widget.Settler().Entries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Unsettled()) unsettled.push_back(i);
    size_t k = 0;
    for (auto _ : state) {
        w.widget.OpenPicker(unsettled[k++ % unsettled.size()]);
        QCoreApplication::processEvents();
    }
    state.SetLabel("target < 50 ms");
}
BENCHMARK(BM_PickerOpen)->Unit(benchmark::kMillisecond);

// The list read again after it changed (annotation, a pick): entries and suggestions.
void BM_ListRereadAfterChange(benchmark::State& state) {
    Workspace w;
    const std::string list = AnnotatedList(20000);
    bool flip = false;
    for (auto _ : state) {
        w.widget.Annotated().SetText(flip ? list : list + "#(#)\n");
        flip = !flip;
        benchmark::DoNotOptimize(w.widget.Settler().UnsettledCount());
    }
    state.SetLabel("20,000 items");
}
BENCHMARK(BM_ListRereadAfterChange)->Unit(benchmark::kMillisecond);

// From a PDF on disk to its first page drawn at the preview's size.
void BM_PreviewFirstPage(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    {
        // Six A4 pages of grid cells with characters, as a 看拼音写汉字 sheet has.
        QPdfWriter writer(path);
        writer.setResolution(150);
        QPainter p(&writer);
        QImage cell(64, 64, QImage::Format_RGB32);
        cell.fill(Qt::white);
        for (int page = 0; page < 6; ++page) {
            if (page) writer.newPage();
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 10; ++x) {
                    p.drawImage(QRect(80 + x * 110, 80 + y * 80, 64, 64), cell);
                    p.drawRect(80 + x * 110, 80 + y * 80, 64, 64);
                    p.drawText(90 + x * 110, 120 + y * 80, QStringLiteral("春"));
                }
        }
    }
    Workspace w;
    ExportPreview& preview = w.widget.Preview();
    for (auto _ : state) {
        // Loading draws the first page before it returns.
        preview.ShowPdf(path);
        benchmark::DoNotOptimize(preview.View()->DrawnPages());
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel("target < 500 ms");
}
BENCHMARK(BM_PreviewFirstPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace szt

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
