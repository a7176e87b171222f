// Speed of the stroke movies: one frame painted, and a colour reset with its repaint, on the
// widget the desktop program shows. Reads the movies of the program folder's SWF.data (run
// scripts/build-data first).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <filesystem>

#include "app/CKadoHanZiApp.h"
#include "platform/StrokeMovie.h"
#include "platform/qt/MoviePainter.h"
#include "platform/qt/QtMovieHost.h"
#include "study/StrokeMovieControl.h"
#include "text/Encoding.h"

namespace szt {
namespace {

/// 赢 has 17 strokes, more than most characters a pupil meets.
const char* const kCharacter = "赢";

// All three benchmarks share this one temporary file. Each benchmark rewrites it through
// ExtractMovie, and main deletes it at exit.
std::string MoviePath() { return std::filesystem::temp_directory_path() / "szt-movie-bench.swf"; }

CKadoHanZiApp& App() {
    // A function-local static, so the app is built on first use, after main has created the
    // QApplication, and then shared by every benchmark.
    static CKadoHanZiApp app(SZT_PROGRAM_FOLDER "/");
    return app;
}

bool ExtractMovie(benchmark::State& state) {
    // Writes the stroke movie for 赢 from SWF.data to MoviePath(). If that fails, the benchmark is
    // marked as skipped and does not run its loop.
    if (App().ExtractPngImage(Utf8ToGbk(kCharacter), MoviePath(), kStrokeMovieKind)) return true;
    state.SkipWithError("no stroke movie in " SZT_PROGRAM_FOLDER "/AppData/Common/SWF.data: run scripts/build-data");
    return false;
}

/// Mid-animation: strokes before 8 teal, stroke 8 half drawn, the rest grey.
MovieClipColors MidAnimation() {
    MovieClipColors colors;
    // There are 21 clip groups of 10 clips, and each clip gets both its movie colour and its gap
    // colour, which makes 420 requests. For example, k = 8, s = 3 is teal, and k = 8, s = 7 is
    // grey.
    for (int k = 0; k < 21; ++k)
        for (int s = 0; s < 10; ++s) {
            MovieColor c = k < 8 || (k == 8 && s < 5) ? MovieColor{0, 139, 139, 255} : MovieColor{160, 160, 160, 255};
            colors.Apply({MovieFunction::SetMovieColor, ClipAddress(k, s), c, 0});
            colors.Apply({MovieFunction::SetGapColor, ClipAddress(k, s), c, 0});
        }
    return colors;
}

void BM_PaintMovieFrame(benchmark::State& state) {
    if (!ExtractMovie(state)) return;
    MoviePicture picture(*LoadStrokeMovie(MoviePath()));
    const MovieClipColors colors = MidAnimation();
    // One image is reused for every frame. It is filled white each time so the previous frame does
    // not show through.
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        // The painter lives inside the loop body, so it ends before the next fill.
        QPainter painter(&image);
        picture.Paint(painter, colors, QRectF(0, 0, 400, 400));
    }
    state.SetLabel(std::string(kCharacter) + ", 400 x 400 (target < 2 ms)");
}
BENCHMARK(BM_PaintMovieFrame)->Unit(benchmark::kMillisecond);

void BM_ResetStrokeColorsAndRepaint(benchmark::State& state) {
    if (!ExtractMovie(state)) return;
    QtMovieHost host;
    host.resize(400, 400);
    host.LoadMovie(0, MoviePath());
    StrokeMovieControl movie(host, App());
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    bool grey = false;
    for (auto _ : state) {
        // Grey and clear take turns, so each reset changes the colours from the state the previous
        // iteration left.
        grey = !grey;
        movie.ResetStrokeColors(grey ? StrokeResetStyle::Grey : StrokeResetStyle::Clear);
        // Renders the widget into the image, so each iteration includes a full repaint.
        host.render(&image);
    }
    state.SetLabel("420 requests + one repaint of the widget, 400 x 400 (target < 5 ms)");
}
BENCHMARK(BM_ResetStrokeColorsAndRepaint)->Unit(benchmark::kMillisecond);

void BM_PrepareMovie(benchmark::State& state) {
    if (!ExtractMovie(state)) return;
    // The file is read and the picture built anew on every iteration. DoNotOptimize keeps that
    // work from being dropped.
    for (auto _ : state) benchmark::DoNotOptimize(MoviePicture(*LoadStrokeMovie(MoviePath())));
    state.SetLabel(std::string(kCharacter) + ": read the file and work out every clip (part of showing a card)");
}
BENCHMARK(BM_PrepareMovie)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace szt

int main(int argc, char** argv) {
    // The offscreen platform lets the widget and painter benchmarks run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Deleted only after every benchmark has run, because all of them read the same file.
    std::filesystem::remove(szt::MoviePath());
    return 0;
}
