// Showing one card of the learning pane: the character's movie written out and loaded into
// both movie hosts (parsed by the headless hosts, as a player would), the information line,
// and the related-words page with its images written. The browser's own load of the page
// is not part of it. Target: < 50 ms per card.
//
// Runs on the reference data of this build's program folder (scripts/build-data); the cards
// are the characters of examples/sample-lesson.txt.
#include <benchmark/benchmark.h>

#include "SampleLesson.h"
#include "library/LibraryModule.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"
#include "study/CWordManagementDlg.h"
#include "study/StudyModule.h"

namespace szt {
namespace {

void BM_ShowCard(benchmark::State& state) {
    const std::string folder = SZT_PROGRAM_FOLDER "/";
    if (!bench::HasReferenceData(state, folder)) return;

    HeadlessPlatform platform;
    CKadoHanZiApp app(folder);
    app.LoadReferenceLists();
    CMainFrame frame(app, platform.Services());
    CWordManagementDlg& pane = RegisterStudyModule(frame);
    RegisterLibraryModule(frame, pane);
    app.CurrentCharList = bench::SampleLessonCharacters(app.Lists.CharInfoLines);
    app.PaneMode = 3;
    frame.OnCommand(32860);  // 汉字列表

    HeadlessListView& list = platform.learningList;
    size_t row = 0;
    for (auto _ : state) {
        list.SelectOnly(row++ % list.RowCount());
        frame.OnTimer(WordManagementTimers::ShowSelected);
    }
    state.SetLabel(std::to_string(list.RowCount()) + " characters of the sample lesson in turn (target < 50 ms)");
}
BENCHMARK(BM_ShowCard)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace szt

BENCHMARK_MAIN();
