// Plays a two-sentence lesson through the reading view's player with the real voice into the
// sound server while recording the server's default input (scripts/read-aloud-check makes
// that a null sink's monitor), then compares how long the sound lasted with how long the
// voice itself takes for the same text.
//
//   szt_read_aloud_check CAPTURE.wav VOICE.wav
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/CKadoHanZiApp.h"
#include "media/CWaveRecorder.h"
#include "media/CWaveWriter.h"
#include "media/MediaModule.h"
#include "media/ReadingPlayer.h"
#include "platform/audio/PulseCapture.h"
#include "platform/audio/PulsePlayback.h"
#include "platform/audio/WaveFileOutput.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/speech/EspeakVoice.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "testing/FixtureFolder.h"
#include "text/Encoding.h"

namespace szt {
namespace {

using Clock = std::chrono::steady_clock;

/// Seconds from the first to the last sample louder than `threshold` (of 32767).
double AudibleSeconds(const WaveInfo& wave, int threshold = 500) {
    const auto* samples = reinterpret_cast<const int16_t*>(wave.samples.data());
    const size_t count = wave.samples.size() / 2;
    size_t first = count, last = 0;
    for (size_t i = 0; i < count; ++i) {
        if (std::abs(int(samples[i])) <= threshold) continue;
        if (first == count) first = i;
        last = i;
    }
    if (first == count) return 0;
    return double(last - first + 1) / wave.format.channels / wave.format.sampleRate;
}

int Run(const std::string& capturePath, const std::string& voicePath) {
    const std::string lesson = Utf8ToGbk("春天来了，小草从地下探出头来。花儿开了，小鸟在树上唱歌。");
    if (!EspeakVoice::Available()) {
        std::fprintf(stderr, "espeak-ng voice data missing\n");
        return 77;
    }
    // The voice's own length: the whole text in one go, into a file.
    {
        WaveFileOutput file(voicePath);
        EspeakVoice voice(file);
        if (!voice.Speak(lesson)) {
            std::fprintf(stderr, "the voice could not speak into %s: %s\n", voicePath.c_str(), voice.Error().c_str());
            return 1;
        }
    }
    const double own = AudibleSeconds(ReadWaveFile(voicePath));

    PulseCapture input;
    if (!input.HasDevice()) {
        std::fprintf(stderr, "no sound input: %s\n", input.Error().c_str());
        return 77;
    }
    std::string error;
    auto writer = CWaveWriter::Create(capturePath, &error);
    if (!writer) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    CWaveRecorder recorder(input);
    if (!recorder.Attach(writer.get())) {
        std::fprintf(stderr, "the input did not open: %s\n", input.Error().c_str());
        return 1;
    }
    recorder.Start();
    // The monitor hands over its first block late: play once the recording is under way.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (ReadWaveFile(capturePath).dataBytes == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

    PulsePlayback speakers;
    EspeakVoice voice(speakers);
    HeadlessPlatform platform;
    PlatformServices services = platform.Services();
    services.voice = &voice;
    services.voiceThreads = true;
    FixtureFolder folder = FixtureFolder::Standard();
    CKadoHanZiApp app(folder.Path());
    CMainFrame frame(app, services);
    RegisterMediaModule(frame);
    platform.readingTextBox.SetText(lesson);
    frame.OnCommand(CommandIds::ID_PLAY_PAUSE);
    // The frame's timers on the wall clock.
    const auto started = Clock::now();
    while (frame.Ribbon().IsChecked(CommandIds::ID_PLAY_PAUSE) && Clock::now() - started < std::chrono::seconds(30)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        platform.timers.Advance(10);
    }
    const double played = std::chrono::duration<double>(Clock::now() - started).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // the server's buffer runs out
    recorder.Stop();
    writer->Close();

    const WaveInfo captured = ReadWaveFile(capturePath);
    const double heard = AudibleSeconds(captured);
    std::printf("the voice's own length %.2f s; sound captured %.2f s (of %.2f s recorded); playing took %.2f s\n", own,
                heard, captured.Seconds(), played);
    if (own <= 0 || heard <= 0) {
        std::fprintf(stderr, "no sound\n");
        return 1;
    }
    const double ratio = heard / own;
    std::printf("captured / own = %.2f\n", ratio);
    if (ratio < 0.8 || ratio > 1.2) {
        std::fprintf(stderr, "the captured sound is not within 20%% of the voice's own length\n");
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace szt

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: szt_read_aloud_check CAPTURE.wav VOICE.wav\n");
        return 2;
    }
    return szt::Run(argv[1], argv[2]);
}
