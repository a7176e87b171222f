/*
 * Records audio from a WaveInput into a CWaveDataStore through kBufferCount buffers that move
 * between three locked queues. WorkerA prepares one free buffer per pass into ready_ and retires
 * those the device has finished, writing their recorded bytes to the store before freeing them.
 * WorkerB moves ready buffers into inDevice_ and then hands them to the device, whose callback
 * only counts finished buffers. Attach must come before Start; Stop pauses the workers, drains
 * every queue and releases the buffers, and the destructor stops any recording before joining both
 * threads.
 */
#include "media/CWaveRecorder.h"

#include <chrono>

namespace szt {

// Returns nullptr when empty; first in, first out, so buffers are retired in the order they
// reached inDevice_.
WaveBuffer* CWaveRecorder::LockedQueue::Pop() {
    std::lock_guard lock(mutex);
    if (items.empty()) return nullptr;
    WaveBuffer* b = items.front();
    items.pop_front();
    return b;
}

void CWaveRecorder::LockedQueue::Push(WaveBuffer* b) {
    std::lock_guard lock(mutex);
    items.push_back(b);
}

CWaveRecorder::CWaveRecorder(WaveInput& device) : device_(device) {
    // Both workers exist from the start and wait until a recording wakes them.
    workerA_ = std::thread([this] { WorkerA(); });
    workerB_ = std::thread([this] { WorkerB(); });
}

CWaveRecorder::~CWaveRecorder() {
    // A non-null store_ means a recording is attached and must be stopped before the threads end.
    if (store_) Stop();
    {
        std::lock_guard lock(controlMutex_);
        quit_ = true;
    }
    control_.notify_all();
    workerA_.join();
    workerB_.join();
}

bool CWaveRecorder::Pass(bool& awake) {
    std::unique_lock lock(controlMutex_);
    // Each pass first sleeps up to 20 ms, cut short by quit_, then blocks while its run flag is
    // false; false is returned once quit_ is set.
    control_.wait_for(lock, std::chrono::milliseconds(20), [this] { return quit_; });
    control_.wait(lock, [&] { return quit_ || awake; });
    return !quit_;
}

bool CWaveRecorder::Awake(const bool& flag) {
    std::lock_guard lock(controlMutex_);
    // Rechecked under the lock because the flag may be cleared between Pass and taking passMutex_.
    return flag && !quit_;
}

void CWaveRecorder::WorkerA() {
    while (Pass(runA_)) {
        std::lock_guard pass(passMutex_);
        if (!Awake(runA_)) continue;
        if (WaveBuffer* b = free_.Pop()) {
            b->length = bufferSize_;
            b->recorded = 0;
            b->prepared = true;
            ready_.Push(b);
        }
        for (;;) {
            {
                std::lock_guard lock(finishedMutex_);
                // Retires as many buffers as the device callback has counted, stopping early if
                // inDevice_ runs dry.
                if (finished_ <= 0) break;
            }
            WaveBuffer* b = inDevice_.Pop();
            if (!b) break;
            {
                std::lock_guard lock(finishedMutex_);
                --finished_;
            }
            Retire(b);
            free_.Push(b);
        }
    }
}

void CWaveRecorder::WorkerB() {
    while (Pass(runB_)) {
        std::lock_guard pass(passMutex_);
        if (!Awake(runB_)) continue;
        if (WaveBuffer* b = ready_.Pop()) {
            // In the device queue before the device has it, so a buffer that fills at once
            // is already there to be retired.
            inDevice_.Push(b);
            device_.AddBuffer(b);
        }
    }
}

void CWaveRecorder::Retire(WaveBuffer* b) {
    if (store_ && b->recorded > 0) store_->Write(b->data.data(), b->recorded);
    b->prepared = false;
    ++retired_;
}

bool CWaveRecorder::Attach(CWaveDataStore* store) {
    store_ = store;
    const WaveFormat f = store->GetFormat();
    WaveFormat format = f;
    // 100 ms of sound: a byte rate of 32000 gives 32000 / 20 * 2 = 3200 bytes.
    bufferSize_ = format.ByteRate() / 20 * 2;
    buffers_.clear();
    // buffers_ owns the buffers; the queues only hold raw pointers into them.
    for (int i = 0; i < kBufferCount; ++i) {
        auto b = std::make_unique<WaveBuffer>();
        b->data.resize(bufferSize_);
        free_.Push(b.get());
        buffers_.push_back(std::move(b));
    }
    retired_ = 0;
    // The device callback only counts a finished buffer; WorkerA does the writing and requeueing.
    return device_.Open(format, [this](WaveBuffer*) {
        std::lock_guard lock(finishedMutex_);
        ++finished_;
    });
}

void CWaveRecorder::Start() {
    {
        std::lock_guard lock(controlMutex_);
        runA_ = true;
    }
    control_.notify_all();
    // The 100 ms lets WorkerA ready buffers before WorkerB starts feeding the device.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    {
        std::lock_guard lock(controlMutex_);
        runB_ = true;
    }
    control_.notify_all();
    device_.Start();
}

void CWaveRecorder::PauseWorkers() {
    {
        std::lock_guard lock(controlMutex_);
        runA_ = runB_ = false;
    }
    // Wait for a pass in progress to end.
    std::lock_guard pass(passMutex_);
}

void CWaveRecorder::Stop() {
    PauseWorkers();
    // The device is reset first; buffers that never reached it go back without being written,
    // while those in inDevice_ are retired so their recorded bytes are stored.
    device_.Reset();
    while (WaveBuffer* b = ready_.Pop()) free_.Push(b);
    {
        std::lock_guard lock(finishedMutex_);
        finished_ = 0;
    }
    while (WaveBuffer* b = inDevice_.Pop()) {
        Retire(b);
        free_.Push(b);
    }
    device_.Close();
    store_ = nullptr;
    // Every queue must be empty before buffers_ frees the buffers their pointers refer to.
    while (free_.Pop()) {
    }
    buffers_.clear();
}

}  // namespace szt
