/*
 * Plays the record file through the speakers, either at once on the caller's thread or on a worker
 * thread watched by a frame timer. PlayOrStop reads the whole file into a shared WaveInfo that the
 * thread keeps alive. It accepts only 16-bit samples with at least one frame, and a press while
 * playing_ is set calls Stop instead. The thread shares the atomics stop_ and playing_: stop_ ends
 * the block loop, and playing_ turns false when Play returns. OnWatchTimer notices that change,
 * joins the thread and reports the end.
 */
#include "media/RecordingReplay.h"

#include <algorithm>
#include <memory>

#include "platform/AudioOutput.h"
#include "platform/audio/WaveFileWriter.h"
#include "shell/CMainFrame.h"
#include "text/Encoding.h"

namespace szt {
namespace {

/// Plays the samples in blocks of a tenth of a second, so a stop is heard at once.
void Play(AudioOutput& speakers, const WaveInfo& wave, const std::atomic<bool>& stop) {
    const WaveFormat& f = wave.format;
    if (!speakers.Open(static_cast<int>(f.sampleRate), f.channels)) return;
    const size_t frameBytes = f.BlockAlign();
    // At 44100 Hz a block is 4410 frames, a tenth of a second. The max keeps a rate below 10 Hz
    // from giving a zero block, which would never advance the loop.
    const size_t block = std::max<size_t>(f.sampleRate / 10, 1);
    const size_t frames = wave.samples.size() / frameBytes;
    const auto* samples = reinterpret_cast<const int16_t*>(wave.samples.data());
    for (size_t at = 0; at < frames && !stop; at += block) {
        // Samples are interleaved int16, so the pointer moves by frames times channels. The last
        // block is clamped: 10000 frames at 4410 per block are played as 4410, 4410 and 1180.
        if (!speakers.Write(samples + at * f.channels, std::min(block, frames - at))) break;
    }
    // Only a stopped playback is flushed; one that ran to its end is closed as it stands.
    if (stop) speakers.Flush();
    speakers.Close();
}

}  // namespace

RecordingReplay::RecordingReplay(CMainFrame& frame, AudioOutput* speakers, bool threaded)
    : frame_(frame), speakers_(speakers), threaded_(threaded) {}

RecordingReplay::~RecordingReplay() {
    // stop_ is set first, so a running Play leaves its loop and the join can return.
    stop_ = true;
    Join();
}

void RecordingReplay::Join() {
    if (thread_.joinable()) thread_.join();
}

void RecordingReplay::PlayOrStop() {
    if (playing_) {
        Stop();
        return;
    }
    CKadoHanZiApp& app = frame_.App();
    if (!speakers_) {
        app.PostNotice(1, Utf8ToGbk("没有可以播放声音的设备。"), 5);
        return;
    }
    auto wave = std::make_shared<WaveInfo>(ReadWaveFile(app.Paths().Get(PathId::RecordWave)));
    // Only 16-bit PCM is what the recorder writes and what the speakers take.
    if (!wave->valid || wave->format.bitsPerSample != 16 || wave->format.channels == 0 ||
        wave->samples.size() < wave->format.BlockAlign()) {
        app.PostNotice(1, Utf8ToGbk("还没有录音，请先录音。"), 3);
        return;
    }
    if (!speakers_->Audible() && !toldSilent_) {
        toldSilent_ = true;
        app.PostNotice(2, Utf8ToGbk("没有找到声音服务器，录音播放听不到声音。"), 5);
    }
    // A thread that has ended but was never joined is joined before thread_ is assigned again,
    // because assigning to a joinable std::thread calls std::terminate.
    Join();
    stop_ = false;
    playing_ = true;
    app.SetStatusText(Utf8ToGbk("正在播放录音"));
    if (!threaded_) {
        Play(*speakers_, *wave, stop_);
        playing_ = false;
        app.SetStatusText(Utf8ToGbk("录音播放完毕"));
        return;
    }
    // The shared_ptr capture keeps the samples alive after PlayOrStop returns.
    thread_ = std::thread([this, wave] {
        Play(*speakers_, *wave, stop_);
        playing_ = false;
    });
    frame_.SetTimer(kWatchTimer, 200);
}

void RecordingReplay::Stop() {
    // With nothing playing and no thread to join, the status text is left as it is.
    if (!playing_ && !thread_.joinable()) return;
    stop_ = true;
    if (speakers_) speakers_->Flush();
    Join();
    frame_.KillTimer(kWatchTimer);
    frame_.App().SetStatusText(Utf8ToGbk("录音播放已停止"));
}

void RecordingReplay::OnWatchTimer() {
    // Stop may already have joined the thread and killed the timer; this path handles playback
    // that ran to its end on its own.
    if (playing_) return;
    frame_.KillTimer(kWatchTimer);
    Join();
    frame_.App().SetStatusText(Utf8ToGbk("录音播放完毕"));
}

}  // namespace szt
