#pragma once
/// 录音 › 播放: the last recording, played through the speakers. A press while it plays ends
/// it. Playing runs on a thread of its own (the speakers block at the pace of playback); a
/// timer watches for its end.
#include <atomic>
#include <thread>

namespace szt {

class AudioOutput;
class CMainFrame;

class RecordingReplay {
public:
    static constexpr int kWatchTimer = 3290402;

    /// `threaded` false plays at once on the caller's thread (tests, on speakers that do not
    /// block).
    RecordingReplay(CMainFrame& frame, AudioOutput* speakers, bool threaded);
    ~RecordingReplay();
    RecordingReplay(const RecordingReplay&) = delete;
    RecordingReplay& operator=(const RecordingReplay&) = delete;

    void PlayOrStop();
    void Stop();
    void OnWatchTimer();
    bool Playing() const { return playing_; }

private:
    void Join();

    CMainFrame& frame_;
    AudioOutput* speakers_;
    bool threaded_;
    std::thread thread_;
    std::atomic<bool> playing_{false};
    std::atomic<bool> stop_{false};
    bool toldSilent_ = false;
};

}  // namespace szt
