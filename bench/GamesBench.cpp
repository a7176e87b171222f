// The tests and games on the reference data of this build's program folder
// (scripts/build-data):
//   - a 5-section test over the first 30 characters of examples/sample-lesson.txt, the
//     questions generated and every page and picture written. Target: < 1 s.
//   - a 词语连连看 board of 40 cells (five rows of eight), every cell's four pictures and the
//     page written. Target: < 200 ms.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "SampleLesson.h"
#include "app/CKadoHanZiApp.h"
#include "exam/TestJob.h"
#include "games/CHanZiGameDlg.h"
#include "games/GameGenerators.h"
#include "games/GameMaterial.h"
#include "games/GameModule.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"

namespace szt {
namespace {

std::vector<std::string> LessonCharacters(const CKadoHanZiApp& app, size_t count) {
    auto chars = bench::SampleLessonCharacters(app.Lists.CharInfoLines);
    if (chars.size() > count) chars.resize(count);
    return chars;
}

void BM_FiveSectionTest(benchmark::State& state) {
    const std::string folder = SZT_PROGRAM_FOLDER "/";
    if (!bench::HasReferenceData(state, folder)) return;
    CKadoHanZiApp app(folder);
    app.LoadReferenceLists();
    CandidateLines candidates(app.Paths());
    TestRequest request;
    request.characters = LessonCharacters(app, 30);
    request.browserWidth = 900;
    size_t questions = 0;
    for (auto _ : state) questions = MakeTest(app, candidates, request).size();
    state.SetLabel(std::to_string(request.characters.size()) + " characters, " + std::to_string(questions) +
                   " questions with their pages and pictures (target < 1 s)");
}
BENCHMARK(BM_FiveSectionTest)->Unit(benchmark::kMillisecond);

void BM_MatchingBoard(benchmark::State& state) {
    const std::string folder = SZT_PROGRAM_FOLDER "/";
    if (!bench::HasReferenceData(state, folder)) return;
    HeadlessPlatform platform;
    CKadoHanZiApp app(folder);
    app.LoadReferenceLists();
    CMainFrame frame(app, platform.Services());
    CHanZiGameDlg& game = RegisterGameModule(frame);
    app.StudyMode = GameModes::WordMatching;
    app.WordLength = 2;
    game.OnResize(250 + 60 + 8 * 80, 5 * 80);  // 8 × 5 cells of 80 pixels
    game.LayOut(8, 2);
    for (const auto& c : LessonCharacters(app, 30))
        for (auto& w : FindWordCandidates(app.Lists.WordSource, c, 4, 1000))
            if (game.GameWords.size() < 20 && std::find(game.GameWords.begin(), game.GameWords.end(), w) == game.GameWords.end())
                game.GameWords.push_back(w);
    game.PageCount = 1;
    for (auto _ : state) PrepareMatchingBoard(app, game, ClockDraw);
    state.SetLabel(std::to_string(game.BoardCells.size()) + " cells (target < 200 ms)");
}
BENCHMARK(BM_MatchingBoard)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace szt

BENCHMARK_MAIN();
