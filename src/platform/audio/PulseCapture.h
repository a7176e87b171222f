#pragma once
/// Sound input from the PulseAudio sound server (libpulse-simple). A reading thread fills the
/// queued buffers in order. The fragment size is set explicitly (20 ms): with the server's
/// default the first few tenths of a second of speech never arrive.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/WaveInput.h"

struct pa_simple;

namespace szt {

class PulseCapture : public WaveInput {
public:
    explicit PulseCapture(std::string appName = "shizitie", int fragmentMs = 20)
        : appName_(std::move(appName)), fragmentMs_(fragmentMs) {}
    ~PulseCapture() override { Close(); }

    bool HasDevice() override;
    bool Open(const WaveFormat& format, BufferDone done) override;
    void AddBuffer(WaveBuffer* buffer) override;
    void Start() override;
    void Stop() override;
    void Reset() override;
    void Close() override;
    size_t DroppedBuffers() const override { return dropped_; }
    std::string Error() const override { return error_; }

private:
    void ReadLoop();
    void EndThread();

    std::string appName_;
    int fragmentMs_;
    pa_simple* stream_ = nullptr;
    WaveFormat format_;
    BufferDone done_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<WaveBuffer*> queued_;
    bool running_ = false;
    bool quit_ = false;
    std::thread reader_;
    std::atomic<size_t> dropped_{0};
    std::string error_;
};

}  // namespace szt
