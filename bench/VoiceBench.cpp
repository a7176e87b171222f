// Speech and recording speed: how soon the voice makes its first sample, and whether the
// recording pipeline keeps up with the sound device (dropped buffers are counted).
//
// Targets: first sample < 150 ms after a 10-character sentence is handed over; no dropped
// buffers at 16 kHz mono and at 44.1 kHz stereo.
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "FirstSample.h"
#include "media/CWaveRecorder.h"
#include "media/CWaveWriter.h"
#include "media/SpeechOutput.h"
#include "platform/headless/FakeWaveInput.h"
#include "platform/speech/EspeakVoice.h"
#include "text/Encoding.h"

namespace szt {
namespace {

using Clock = std::chrono::steady_clock;

void BM_SpeechStartLatency(benchmark::State& state) {
    if (!EspeakVoice::Available()) {
        state.SkipWithError("espeak-ng voice data missing");
        return;
    }
    bench::Discard sound;
    EspeakVoice voice(sound);
    bench::FirstSample first(voice);
    SpeechOutput speech(&voice);
    const std::string sentence = Utf8ToGbk("春天来了，小草绿了。");  // ten characters
    for (auto _ : state) {
        state.SetIterationTime(first.Measure([&] { speech.Speak(sentence); }));
        while (!speech.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
BENCHMARK(BM_SpeechStartLatency)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

/// The recorder fed by a device that fills one buffer each period, `speed` times faster than
/// real time, for `seconds` of sound.
void RunPipeline(benchmark::State& state, WaveFormat format, double speed, double seconds) {
    const std::string path = (std::filesystem::temp_directory_path() / "szt-bench-record.wav").string();
    size_t dropped = 0, written = 0, expected = 0;
    for (auto _ : state) {
        FakeWaveInput device;
        auto writer = CWaveWriter::Create(path, nullptr, format);
        CWaveRecorder recorder(device);
        recorder.Attach(writer.get());
        recorder.Start();
        const auto period = std::chrono::duration<double>(0.1 / speed);
        const int buffers = static_cast<int>(seconds * 10);
        auto next = Clock::now();
        for (int i = 0; i < buffers; ++i) {
            next += std::chrono::duration_cast<Clock::duration>(period);
            std::this_thread::sleep_until(next);
            device.Fill(static_cast<char>(i));
        }
        recorder.Stop();
        writer->Close();
        dropped += device.DroppedBuffers();
        written += ReadWaveFile(path).dataBytes;
        expected += static_cast<size_t>(buffers) * recorder.BufferSize();
    }
    std::filesystem::remove(path);
    state.counters["dropped_buffers"] = static_cast<double>(dropped);
    state.counters["written_MB"] = written / 1e6;
    state.counters["lost_MB"] = (expected - std::min(expected, written)) / 1e6;
}

void BM_RecordMono16k(benchmark::State& state) { RunPipeline(state, {16000, 16, 1}, state.range(0), 5); }
void BM_RecordStereo44k(benchmark::State& state) { RunPipeline(state, {44100, 16, 2}, state.range(0), 5); }
// Real time, then four and ten times faster than any device delivers: the workers move one
// buffer per 20 ms pass each, so the pipeline tops out near five times real time.
BENCHMARK(BM_RecordMono16k)->Arg(1)->Arg(4)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordStereo44k)->Arg(1)->Arg(4)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace szt

BENCHMARK_MAIN();
