/*
 * Stands in for a sound-input device. Buffers queued with AddBuffer wait in first-in order until
 * the test calls Fill, which fills the oldest one completely and hands it to the callback given to
 * Open. Reset hands every queued buffer back empty through the same callback. A Fill before Start
 * or with nothing queued counts a dropped buffer instead. Each callback runs after the lock is
 * released, so it may queue its buffer again.
 */
#pragma once
/// A sound-input device for tests: the test decides when buffers fill and with what.
#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>

#include "platform/WaveInput.h"

namespace szt {

class FakeWaveInput : public WaveInput {
public:
    bool hasDevice = true;
    bool openFails = false;

    bool HasDevice() override { return hasDevice; }
    bool Open(const WaveFormat& format, BufferDone done) override {
        if (openFails) return false;
        std::lock_guard lock(mutex_);
        format_ = format;
        done_ = std::move(done);
        open_ = true;
        // Each Open starts the dropped count afresh.
        dropped_ = 0;
        return true;
    }
    void AddBuffer(WaveBuffer* buffer) override {
        std::lock_guard lock(mutex_);
        queued_.push_back(buffer);
    }
    void Start() override { started_ = true; }
    void Stop() override { started_ = false; }
    void Reset() override {
        std::deque<WaveBuffer*> back;
        BufferDone done;
        {
            std::lock_guard lock(mutex_);
            started_ = false;
            // Taking the whole queue under the lock and calling back outside it keeps a callback
            // that calls AddBuffer from deadlocking.
            back.swap(queued_);
            done = done_;
        }
        for (WaveBuffer* b : back) {
            // A recorded size of 0 marks a buffer returned unused.
            b->recorded = 0;
            if (done) done(b);
        }
    }
    void Close() override {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    size_t DroppedBuffers() const override { return dropped_; }

    /// The device fills its oldest queued buffer with `byte`; with none queued the sound is
    /// lost and counted. Returns whether a buffer took it.
    bool Fill(char byte) {
        WaveBuffer* b = nullptr;
        BufferDone done;
        {
            std::lock_guard lock(mutex_);
            // Sound arriving while stopped is dropped just like sound with no buffer waiting.
            if (!started_ || queued_.empty()) {
                ++dropped_;
                return false;
            }
            b = queued_.front();
            queued_.pop_front();
            done = done_;
        }
        // Only the buffer's `length` bytes are filled, and all of them count as recorded.
        std::fill(b->data.begin(), b->data.begin() + static_cast<long>(b->length), byte);
        b->recorded = b->length;
        done(b);
        return true;
    }
    size_t Queued() const {
        std::lock_guard lock(mutex_);
        return queued_.size();
    }
    bool IsOpen() const { return open_; }
    bool Started() const { return started_; }

private:
    mutable std::mutex mutex_;
    WaveFormat format_;
    BufferDone done_;
    std::deque<WaveBuffer*> queued_;
    std::atomic<bool> started_{false};
    std::atomic<bool> open_{false};
    std::atomic<size_t> dropped_{0};
};

}  // namespace szt
