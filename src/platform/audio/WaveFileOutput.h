#pragma once
/// Sound written to a WAV file instead of the speakers (tests, saving a reading).
#include "platform/AudioOutput.h"
#include "platform/audio/WaveFileWriter.h"

namespace szt {

class WaveFileOutput : public AudioOutput {
public:
    explicit WaveFileOutput(std::string path) : path_(std::move(path)) {}
    /// Each Open starts the file afresh; with `append` later utterances go on after earlier ones.
    void SetAppend(bool append) { append_ = append; }
    bool Open(int sampleRate, int channels) override {
        if (append_ && writer_.IsOpen()) return true;
        return writer_.Open(path_, {static_cast<uint32_t>(sampleRate), 16, static_cast<uint16_t>(channels)});
    }
    bool Write(const int16_t* samples, size_t frames) override {
        return writer_.Write(samples, frames * writer_.Format().BlockAlign());
    }
    void Close() override {
        if (!append_) writer_.Close();
    }
    void Finish() { writer_.Close(); }
    std::string Error() const override { return writer_.Error(); }

private:
    std::string path_;
    WaveFileWriter writer_;
    bool append_ = false;
};

}  // namespace szt
