// Reading aloud in the reading view: how soon the first sound of a sentence is made after
// 播放, and after a click with click-to-read on (the word under the click looked up in the
// dictionary of this build's program folder). The real voice (espeak-ng) speaks on its
// speech thread into speakers that take the sound at once, so the figure is the program's
// own delay, not the sound server's buffer.
//
// Target: < 150 ms for each.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "FirstSample.h"
#include "SampleLesson.h"
#include "app/CKadoHanZiApp.h"
#include "media/MediaModule.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/speech/EspeakVoice.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "text/Encoding.h"

namespace szt {
namespace {

/// The program on the build's data with the real voice; a click or 播放 starts a sentence.
void MeasureFirstSound(benchmark::State& state, bool click) {
    const std::string folder = SZT_PROGRAM_FOLDER "/";
    if (!bench::HasReferenceData(state, folder)) return;
    if (!EspeakVoice::Available()) {
        state.SkipWithError("espeak-ng voice data missing");
        return;
    }
    bench::Discard sound;
    EspeakVoice voice(sound);
    bench::FirstSample first(voice);
    HeadlessPlatform platform;
    PlatformServices services = platform.Services();
    services.voice = &voice;
    services.voiceThreads = true;
    CKadoHanZiApp app(folder);
    app.LoadReferenceLists();
    CMainFrame frame(app, services);
    RegisterMediaModule(frame);
    const std::string text = Utf8ToGbk("春天来了，小草从地下探出头来。\n花儿开了，小鸟在树上唱歌。");
    platform.readingTextBox.SetText(text);
    if (click) frame.OnCommand(CommandIds::ID_CLICKMODE);
    const size_t wordAt = text.find(Utf8ToGbk("探"));
    for (auto _ : state) {
        state.SetIterationTime(first.Measure([&] {
            if (click) platform.readingView.Click(wordAt);
            else frame.OnCommand(CommandIds::ID_PLAY_PAUSE);
        }));
        // Stopped, and the voice quiet again, before the next round.
        frame.RunHidingPanesHandlers();
        while (!voice.Status().Done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    state.SetLabel(click ? "first sound after a click on 探 (target < 150 ms)"
                         : "first sound after 播放 (target < 150 ms)");
}

void BM_FirstSoundAfterPlay(benchmark::State& state) { MeasureFirstSound(state, false); }
void BM_FirstSoundAfterClick(benchmark::State& state) { MeasureFirstSound(state, true); }
BENCHMARK(BM_FirstSoundAfterPlay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FirstSoundAfterClick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace szt

BENCHMARK_MAIN();
