// Showing one card of the learning pane: the character's movie written out and loaded into
// both movie hosts (parsed by the headless hosts, as a player would), the information line,
// and the related-words page with its images written. The browser's own load of the page
// is not part of it. Target: < 50 ms per card.
//
// Runs on the reference data of this build's program folder (scripts/build-data); the cards
// are the characters of examples/sample-lesson.txt.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "library/LibraryModule.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"
#include "study/CWordManagementDlg.h"
#include "study/StudyModule.h"
#include "text/Encoding.h"
#include "text/Extraction.h"

namespace szt {
namespace {

void BM_ShowCard(benchmark::State& state) {
    const std::string folder = SZT_PROGRAM_FOLDER "/";
    if (!std::filesystem::exists(folder + "AppData/Common/HanZiInfo.data")) {
        state.SkipWithError("no reference data in the build's program folder: run scripts/build-data");
        return;
    }
    std::ifstream lessonFile(SZT_SAMPLE_LESSON);
    const std::string lesson((std::istreambuf_iterator<char>(lessonFile)), {});

    HeadlessPlatform platform;
    CKadoHanZiApp app(folder);
    app.LoadReferenceLists();
    CMainFrame frame(app, platform.Services());
    CWordManagementDlg& pane = RegisterStudyModule(frame);
    RegisterLibraryModule(frame, pane);
    app.CurrentCharList = ExtractCharacters(Utf8ToGbk(lesson), app.Lists.CharInfoLines);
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
