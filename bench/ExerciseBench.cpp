// The character exercises: recognising a drawn stroke of 200 points (target < 0.1 ms), and
// setting up one question of 整字 — question page and pictures written, movie written and
// loaded into the headless host (parsed, as a player would) — without the browser's own load
// (target < 30 ms). Runs on the reference data of this build's program folder
// (scripts/build-data); the questions are the characters of examples/sample-lesson.txt.
#include <benchmark/benchmark.h>

#include <cmath>

#include "SampleLesson.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"
#include "study/StudyContext.h"
#include "study/exercise/CHanZiExerciseDlg.h"
#include "study/exercise/ExerciseModule.h"
#include "study/exercise/StrokeRecognizer.h"
#include "text/Encoding.h"

namespace szt {
namespace {

void BM_RecognizeStroke200Points(benchmark::State& state) {
    // Right, then down with a hook: 横折钩 drawn at an ordinary speed, with a pixel of tremor
    // now and then (a tremor every third or fourth sample leaves no direction held for four
    // movements, and nothing would be recognised).
    std::vector<StrokeSample> samples;
    for (int i = 0; i < 80; ++i) samples.push_back({100 + 3 * i, 100 + (i % 6 == 0)});
    for (int i = 0; i < 100; ++i) samples.push_back({340 + (i % 6 == 0), 100 + 3 * i});
    for (int i = 0; i < 20; ++i) samples.push_back({340 - 3 * i, 400 - 3 * i});
    std::string name;
    for (auto _ : state) benchmark::DoNotOptimize(name = RecognizeStroke(samples));
    if (name.empty()) state.SkipWithError("the drawn 横折钩 was not recognised");
    state.SetLabel(GbkToUtf8(name) + " (target < 0.1 ms)");
}
BENCHMARK(BM_RecognizeStroke200Points)->Unit(benchmark::kMicrosecond);

void BM_ExerciseQuestion(benchmark::State& state) {
    const std::string folder = SZT_PROGRAM_FOLDER "/";
    if (!bench::HasReferenceData(state, folder, "AppData/Common/SWF.data")) return;
    HeadlessPlatform platform;
    CKadoHanZiApp app(folder);
    app.LoadReferenceLists();
    CMainFrame frame(app, platform.Services());
    auto study = std::make_shared<StudyContext>(frame);
    CHanZiExerciseDlg& dlg = RegisterExerciseModule(frame, study);
    app.CurrentCharList = bench::SampleLessonCharacters(app.Lists.CharInfoLines);
    frame.OnCommand(32918);  // 整字
    for (auto _ : state) {
        dlg.NextQuestion();
        if (dlg.QuestionIndex() < 0) dlg.NextQuestion();  // past the end: from the first again
    }
    state.SetLabel(std::to_string(app.CurrentCharList.size()) + " characters of the sample lesson in turn (target < 30 ms)");
}
BENCHMARK(BM_ExerciseQuestion)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace szt

BENCHMARK_MAIN();
