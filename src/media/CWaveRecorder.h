#pragma once
/// The recording pipeline. The device fills fixed-size buffers; worker A prepares free
/// buffers for the device and retires the ones the device has filled (appending their bytes
/// to the data store); worker B hands prepared buffers to the device. Each queue has its own
/// lock, so the device's callback only ever raises a counter.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "media/CWaveWriter.h"
#include "platform/WaveInput.h"

namespace szt {

class CWaveRecorder {
public:
    static constexpr int kBufferCount = 8;

    explicit CWaveRecorder(WaveInput& device);
    ~CWaveRecorder();
    CWaveRecorder(const CWaveRecorder&) = delete;
    CWaveRecorder& operator=(const CWaveRecorder&) = delete;

    bool HasDevice() { return device_.HasDevice(); }
    /// Takes the store's format, makes the buffers (100 ms of sound each) and opens the
    /// device. False when the device cannot be opened (the pipeline then records nothing).
    bool Attach(CWaveDataStore* store);
    /// Wakes worker A, 100 ms later worker B, then starts the device.
    void Start();
    /// Pauses the workers, takes every buffer back from the device, stores what they hold in
    /// order, closes the device, detaches and frees the buffers.
    void Stop();

    size_t BufferSize() const { return bufferSize_; }
    size_t DroppedBuffers() const { return device_.DroppedBuffers(); }
    /// Buffers retired into the store since Attach.
    size_t RetiredBuffers() const { return retired_; }

private:
    using Queue = std::deque<WaveBuffer*>;
    struct LockedQueue {
        std::mutex mutex;
        Queue items;
        WaveBuffer* Pop();
        void Push(WaveBuffer* b);
    };
    void WorkerA();
    void WorkerB();
    /// Sleeps 20 ms, or while paused until woken; false when the recorder ends.
    bool Pass(bool& awake);
    /// Whether a worker may still act once it holds the pass lock (a pause may have come).
    bool Awake(const bool& flag);
    void Retire(WaveBuffer* b);
    void PauseWorkers();

    WaveInput& device_;
    CWaveDataStore* store_ = nullptr;
    size_t bufferSize_ = 0;
    std::vector<std::unique_ptr<WaveBuffer>> buffers_;
    LockedQueue free_, ready_, inDevice_;
    std::mutex finishedMutex_;
    int finished_ = 0;
    std::atomic<size_t> retired_{0};

    // Worker control: each worker runs while its flag is set; a pass holds passMutex_, so
    // pausing waits for the pass in progress.
    std::mutex controlMutex_;
    std::condition_variable control_;
    bool runA_ = false, runB_ = false, quit_ = false;
    std::mutex passMutex_;
    std::thread workerA_, workerB_;
};

}  // namespace szt
