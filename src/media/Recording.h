#pragma once
/// 阅读 › 录音: recording the microphone into the record file, and exporting it as MP3 by the
/// audio converter.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "media/CWaveRecorder.h"
#include "platform/ProcessRunner.h"

namespace szt {

class CMainFrame;

/// The converter's arguments: overwrite, the recording in, the MP3 out.
std::vector<std::string> Mp3ExportArguments(const std::string& converter, const std::string& wavPath,
                                            const std::string& mp3Path);
/// The audio converter to run: the program folder's, else the first `ffmpeg` on PATH; empty
/// when there is none.
std::string FindAudioConverter(const std::string& programFolderConverter);

class Recording {
public:
    /// The watch on a running export.
    static constexpr int kExportTimer = 3290501;

    explicit Recording(CMainFrame& frame);
    ~Recording();

    void Start();
    void Stop();
    void Export();
    /// Completes the file of a recording still running (the window closes).
    void OnClosing();
    void OnExportTimer();

    bool HasRecorder() const { return recorder_ != nullptr; }
    CWaveRecorder* Recorder() { return recorder_.get(); }

private:
    CMainFrame& frame_;
    std::unique_ptr<CWaveRecorder> recorder_;
    std::unique_ptr<CWaveWriter> writer_;
    std::optional<ProcessRunner::ProcessId> export_;
    std::string exportPath_;
};

}  // namespace szt
