#pragma once
/// Where a recording goes: the data-store interface the recorder writes to, and the WAV file
/// writer behind it.
#include <memory>
#include <string>

#include "platform/audio/WaveFileWriter.h"

namespace szt {

class CWaveDataStore {
public:
    virtual ~CWaveDataStore() = default;
    /// Appends recorded bytes; false when they could not be stored.
    virtual bool Write(const char* data, size_t bytes) = 0;
    virtual int Query() const { return 0; }
    virtual WaveFormat GetFormat() const = 0;
    /// Starts the store afresh, only when `keep` is zero and `fresh` is not.
    virtual void Reset(int keep, int fresh) = 0;
};

/// The record file: 44.1 kHz 16-bit stereo unless told otherwise. The header is written when
/// the file is created and its sizes kept right after every block, and again on Close.
class CWaveWriter : public CWaveDataStore {
public:
    /// Null when the file cannot be created; `error` then says why.
    static std::unique_ptr<CWaveWriter> Create(const std::string& path, std::string* error = nullptr,
                                               WaveFormat format = {44100, 16, 2});
    ~CWaveWriter() override { Close(); }

    bool Write(const char* data, size_t bytes) override;
    WaveFormat GetFormat() const override { return file_.Format(); }
    void Reset(int keep, int fresh) override;
    void Close() { file_.Close(); }
    /// Blocks that could not be written (the disk was full).
    int FailedWrites() const { return failed_; }
    const std::string& Error() const { return file_.Error(); }

private:
    CWaveWriter(std::string path, WaveFormat format) : path_(std::move(path)), format_(format) {}
    std::string path_;
    WaveFormat format_;
    WaveFileWriter file_;
    int failed_ = 0;
};

}  // namespace szt
