/*
 * Builds the WAV file store and passes its calls to the file writer: Create opens the file at once
 * and reports failure, Write counts refused blocks, and Reset reopens the same path and format.
 */
#include "media/CWaveWriter.h"

namespace szt {

std::unique_ptr<CWaveWriter> CWaveWriter::Create(const std::string& path, std::string* error, WaveFormat format) {
    std::unique_ptr<CWaveWriter> w(new CWaveWriter(path, format));
    if (!w->file_.Open(path, format)) {
        if (error) *error = w->file_.Error();
        return nullptr;
    }
    return w;
}

bool CWaveWriter::Write(const char* data, size_t bytes) {
    if (!file_.IsOpen()) return false;
    if (file_.Write(data, bytes)) return true;
    ++failed_;
    return false;
}

void CWaveWriter::Reset(int keep, int fresh) {
    if (keep != 0 || fresh == 0) return;
    file_.Open(path_, format_);
}

}  // namespace szt
