/*
 * Records from the PulseAudio server through a libpulse-simple stream and one reader thread. Open
 * opens the stream and starts ReadLoop. AddBuffer queues buffers under mutex_, and Start and Stop
 * flip running_. The reader takes the front buffer only while running, fills it with a blocking
 * read and hands it to the done callback. Reset and Close first end the reader through EndThread,
 * which sets quit_ and joins the thread.
 */
#include "platform/audio/PulseCapture.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <vector>

namespace szt {
namespace {

// Eight bits per sample become unsigned 8-bit samples; any other width is read as signed 16-bit
// little-endian.
pa_sample_spec SampleFormatOf(const WaveFormat& f) {
    pa_sample_spec format{};
    format.format = f.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    format.rate = f.sampleRate;
    format.channels = static_cast<uint8_t>(f.channels);
    return format;
}

}  // namespace

// Probes by opening a 16 kHz mono record stream and freeing it at once; on failure the server's
// message is kept for Error().
bool PulseCapture::HasDevice() {
    pa_sample_spec format{PA_SAMPLE_S16LE, 16000, 1};
    int err = 0;
    pa_simple* s = pa_simple_new(nullptr, appName_.c_str(), PA_STREAM_RECORD, nullptr, "probe", &format, nullptr,
                                 nullptr, &err);
    if (!s) {
        error_ = pa_strerror(err);
        return false;
    }
    pa_simple_free(s);
    return true;
}

bool PulseCapture::Open(const WaveFormat& format, BufferDone done) {
    // Ends any reader thread and stream left from an earlier Open before replacing them.
    Close();
    format_ = format;
    const pa_sample_spec sampleFormat = SampleFormatOf(format);
    pa_buffer_attr attr{};
    // (uint32_t)-1 leaves a field to the server's default; only fragsize is set here.
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = static_cast<uint32_t>(-1);
    attr.prebuf = static_cast<uint32_t>(-1);
    attr.minreq = static_cast<uint32_t>(-1);
    // For example, 20 ms of 16 kHz mono 16-bit sound is 640 bytes per fragment.
    attr.fragsize = static_cast<uint32_t>(pa_usec_to_bytes(uint64_t(fragmentMs_) * 1000, &sampleFormat));
    int err = 0;
    stream_ = pa_simple_new(nullptr, appName_.c_str(), PA_STREAM_RECORD, nullptr, "recording", &sampleFormat, nullptr, &attr,
                            &err);
    if (!stream_) {
        error_ = pa_strerror(err);
        return false;
    }
    done_ = std::move(done);
    dropped_ = 0;
    quit_ = false;
    running_ = false;
    reader_ = std::thread([this] { ReadLoop(); });
    return true;
}

void PulseCapture::AddBuffer(WaveBuffer* buffer) {
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(buffer);
    }
    wake_.notify_all();
}

void PulseCapture::Start() {
    {
        std::lock_guard lock(mutex_);
        running_ = true;
    }
    wake_.notify_all();
}

void PulseCapture::Stop() {
    std::lock_guard lock(mutex_);
    running_ = false;
}

void PulseCapture::ReadLoop() {
    std::vector<char> spill;
    for (;;) {
        WaveBuffer* buffer = nullptr;
        bool running;
        {
            std::unique_lock lock(mutex_);
            // quit_ is seen only between reads, so EndThread waits for the read in progress.
            if (quit_) return;
            running = running_;
            // When stopped, or running with nothing queued, no buffer is taken and the loop falls
            // into the spill read.
            if (running && !queued_.empty()) {
                buffer = queued_.front();
                queued_.pop_front();
            }
        }
        int err = 0;
        if (!buffer) {
            // The server keeps recording: read a fragment anyway, so nothing piles up there,
            // and count it as lost when the recording runs.
            spill.resize(format_.ByteRate() / 50 ? format_.ByteRate() / 50 : 1);
            // A failed spill read ends the thread without setting quit_.
            if (pa_simple_read(stream_, spill.data(), spill.size(), &err) < 0) return;
            // Only fragments read while running count as dropped; those read while stopped are
            // just discarded.
            if (running) dropped_ = dropped_ + 1;
            continue;
        }
        // A length of 0 means the whole data vector.
        const size_t length = buffer->length ? buffer->length : buffer->data.size();
        // On a failed read the buffer still goes back through done_, with recorded 0 and the
        // message in error_.
        if (pa_simple_read(stream_, buffer->data.data(), length, &err) < 0) {
            buffer->recorded = 0;
            error_ = pa_strerror(err);
        } else {
            buffer->recorded = length;
        }
        if (done_) done_(buffer);
    }
}

void PulseCapture::EndThread() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    if (reader_.joinable()) reader_.join();
}

void PulseCapture::Reset() {
    // The buffer being read is finished first (at most one buffer's time), then the reader
    // ends and every queued buffer goes back empty.
    EndThread();
    std::deque<WaveBuffer*> back;
    {
        std::lock_guard lock(mutex_);
        // The queue is taken under the lock, but done_ is called outside it, with each buffer's
        // recorded set to 0.
        back.swap(queued_);
        running_ = false;
    }
    for (WaveBuffer* b : back) {
        b->recorded = 0;
        if (done_) done_(b);
    }
}

void PulseCapture::Close() {
    EndThread();
    if (stream_) {
        pa_simple_free(stream_);
        stream_ = nullptr;
    }
    std::lock_guard lock(mutex_);
    // Close drops queued buffers without calling done_.
    queued_.clear();
}

}  // namespace szt
