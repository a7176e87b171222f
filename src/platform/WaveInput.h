#pragma once
/// The sound-input device: it fills the buffers it is given, in the order given, and reports
/// each filled buffer through a callback (from its own thread).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/WaveFileWriter.h"

namespace szt {

/// One buffer of the recording pipeline and its header.
struct WaveBuffer {
    std::vector<char> data;  ///< its size is the buffer size
    size_t length = 0;       ///< how much the device may fill
    size_t recorded = 0;     ///< how much it filled
    bool prepared = false;
};

class WaveInput {
public:
    using BufferDone = std::function<void(WaveBuffer*)>;
    virtual ~WaveInput() = default;
    /// Whether the system has a sound-input device at all.
    virtual bool HasDevice() = 0;
    /// Opens the default input with this format; false (with Error()) when it cannot.
    virtual bool Open(const WaveFormat& format, BufferDone done) = 0;
    /// Queues a prepared buffer to be filled.
    virtual void AddBuffer(WaveBuffer* buffer) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    /// Stops and hands back every queued buffer (done, with what it holds).
    virtual void Reset() = 0;
    virtual void Close() = 0;
    /// Buffers' worth of sound that arrived while no buffer was queued, since Open.
    virtual size_t DroppedBuffers() const { return 0; }
    virtual std::string Error() const { return {}; }
};

}  // namespace szt
