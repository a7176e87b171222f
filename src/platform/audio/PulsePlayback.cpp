/*
 * Plays 16-bit sound through a libpulse-simple playback stream. Open sizes the stream's target
 * length from latencyMs_, and Write sends frames. Flush drops what waits in the server and turns
 * later writes into no-ops until the next Open. Close drains what remains unless a flush came
 * first. mutex_ guards the stream pointer and the flushed flag, but the blocking write runs
 * outside it, so Flush can run from another thread while a write waits.
 */
#include "platform/audio/PulsePlayback.h"

#include <pulse/error.h>
#include <pulse/simple.h>

namespace szt {

bool PulsePlayback::Open(int sampleRate, int channels) {
    Close();
    pa_sample_spec format{};
    format.format = PA_SAMPLE_S16LE;
    format.rate = static_cast<uint32_t>(sampleRate);
    format.channels = static_cast<uint8_t>(channels);
    pa_buffer_attr attr{};
    // For example, 100 ms of 16 kHz mono 16-bit sound is 3200 bytes.
    const uint32_t bytes = static_cast<uint32_t>(pa_usec_to_bytes(uint64_t(latencyMs_) * 1000, &format));
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = bytes;
    attr.prebuf = static_cast<uint32_t>(-1);
    attr.minreq = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(-1);
    int err = 0;
    pa_simple* s = pa_simple_new(nullptr, appName_.c_str(), PA_STREAM_PLAYBACK, nullptr, "speech", &format, nullptr,
                                 &attr, &err);
    std::lock_guard lock(mutex_);
    if (!s) {
        error_ = pa_strerror(err);
        return false;
    }
    stream_ = s;
    channels_ = channels;
    flushed_ = false;
    return true;
}

bool PulsePlayback::Write(const int16_t* samples, size_t frames) {
    pa_simple* s;
    {
        std::lock_guard lock(mutex_);
        if (flushed_) return true;
        s = stream_;
    }
    if (!s) return false;
    int err = 0;
    // Two bytes per sample times channels: 160 mono frames are 320 bytes.
    if (pa_simple_write(s, samples, frames * 2 * channels_, &err) < 0) {
        error_ = pa_strerror(err);
        return false;
    }
    return true;
}

void PulsePlayback::Flush() {
    std::lock_guard lock(mutex_);
    flushed_ = true;
    int err = 0;
    if (stream_) pa_simple_flush(stream_, &err);
}

void PulsePlayback::Close() {
    pa_simple* s;
    bool flushed;
    {
        std::lock_guard lock(mutex_);
        s = stream_;
        stream_ = nullptr;
        flushed = flushed_;
    }
    if (!s) return;
    int err = 0;
    // Draining lets queued speech finish; after Flush the stream is freed at once.
    if (!flushed) pa_simple_drain(s, &err);
    pa_simple_free(s);
}

bool PulsePlayback::ServerAvailable() {
    pa_sample_spec format{PA_SAMPLE_S16LE, 16000, 1};
    int err = 0;
    // A static probe, so it uses a fixed application name rather than appName_.
    pa_simple* s = pa_simple_new(nullptr, "shizitie", PA_STREAM_PLAYBACK, nullptr, "probe", &format, nullptr, nullptr, &err);
    if (!s) return false;
    pa_simple_free(s);
    return true;
}

}  // namespace szt
