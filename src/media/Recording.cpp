/*
 * Drives the recording commands. Start attaches a fresh wave writer to the recorder built over the
 * frame's wave input. Stop and OnClosing detach that writer and complete its file. Export starts
 * the converter on the record file and then polls the process on a frame timer. recorder_ exists
 * only when the frame's services supply a wave input, and writer_ exists only between an attempted
 * start and the next stop or close. An export's process id stays in export_ until OnExportTimer
 * sees the process end and posts the outcome.
 */
#include "media/Recording.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "text/Encoding.h"

namespace szt {

std::vector<std::string> Mp3ExportArguments(const std::string& converter, const std::string& wavPath,
                                            const std::string& mp3Path) {
    // Each argument is its own vector element, so a path with blanks, quotes or ";" reaches the
    // converter whole and no shell splits it. "-y" lets the converter overwrite an MP3 that
    // already exists.
    return {converter, "-y", "-i", wavPath, "-vcodec", "copy", mp3Path};
}

std::string FindAudioConverter(const std::string& programFolderConverter) {
    // The given path wins whenever it is executable; PATH is searched only otherwise.
    if (access(programFolderConverter.c_str(), X_OK) == 0) return programFolderConverter;
    const char* path = std::getenv("PATH");
    // Without PATH in the environment, /usr/bin and then /bin are searched.
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // An empty PATH entry, as from "::" or a leading ':', is skipped instead of being looked
        // up as "/ffmpeg".
        if (dir.empty()) continue;
        const std::string candidate = dir + "/ffmpeg";
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

Recording::Recording(CMainFrame& frame) : frame_(frame) {
    // Without a wave input service recorder_ stays null, and Start then only posts the
    // no-microphone notice.
    if (WaveInput* input = frame.Services().waveInput) recorder_ = std::make_unique<CWaveRecorder>(*input);
}

Recording::~Recording() { OnClosing(); }

void Recording::Start() {
    CKadoHanZiApp& app = frame_.App();
    if (!recorder_ || !recorder_->HasDevice()) {
        app.PostNotice(1, Utf8ToGbk("请接入话筒！"), 5);
        return;
    }
    // The flag is set before the file opens, so it stays true after a failed open or attach. Stop
    // is then the only action left, and Stop clears the flag.
    app.Recording = true;
    std::string error;
    auto writer = CWaveWriter::Create(app.Paths().Get(PathId::RecordWave), &error);
    if (!writer) {
        app.PostNotice(1, Utf8ToGbk("录音失败！"), 5);
        return;
    }
    // An earlier writer is detached and completed before the new one takes its place.
    recorder_->Stop();
    writer_ = std::move(writer);
    if (!recorder_->Attach(writer_.get())) {
        // Recording on would collect nothing while looking as if it worked.
        app.PostNotice(1, Utf8ToGbk("录音失败！"), 5);
        return;
    }
    recorder_->Start();
}

void Recording::Stop() {
    CKadoHanZiApp& app = frame_.App();
    app.Recording = false;
    if (recorder_) recorder_->Stop();
    if (writer_) {
        writer_->Close();
        if (writer_->FailedWrites() > 0)
            app.PostNotice(1, Utf8ToGbk("磁盘空间不足，录音只保存了前面的部分！"), 5);
        // Releasing the writer turns a later OnClosing into a no-op, since OnClosing returns at
        // once when writer_ is null.
        writer_.reset();
    }
}

void Recording::OnClosing() {
    // No writer means no recording in progress, so the flag and the recorder are left alone. This
    // also makes the destructor's call after a Stop do nothing.
    if (!writer_) return;
    if (recorder_) recorder_->Stop();
    writer_->Close();
    writer_.reset();
    frame_.App().Recording = false;
}

void Recording::Export() {
    CKadoHanZiApp& app = frame_.App();
    FileDialogs* dialogs = frame_.Services().fileDialogs;
    if (!dialogs) return;
    const std::optional<std::string> chosen =
        dialogs->AskSavePath({"MyType Files (*.mp3)|*.mp3||", "mp3", "record.mp3"});
    if (!chosen) return;
    // The configured program-folder converter is tried first, and FindAudioConverter falls back to
    // ffmpeg on PATH.
    const std::string converter = FindAudioConverter(app.Paths().Get(PathId::AudioConverter));
    ProcessRunner* processes = frame_.Services().processes;
    std::optional<ProcessRunner::ProcessId> id;
    if (!converter.empty() && processes)
        id = processes->Start(Mp3ExportArguments(converter, app.Paths().Get(PathId::RecordWave), *chosen));
    // A missing converter, a missing process runner and a failed start all end here with the same
    // notice.
    if (!id) {
        app.PostNotice(1, Utf8ToGbk("找不到音频转换程序，无法导出！"), 5);
        return;
    }
    export_ = id;
    exportPath_ = *chosen;
    // The timer ticks every 200 ms until OnExportTimer sees the process end and disarms it.
    frame_.SetTimer(kExportTimer, 200);
}

void Recording::OnExportTimer() {
    ProcessRunner* processes = frame_.Services().processes;
    // A tick with nothing to watch disarms the timer instead of letting it fire forever.
    if (!export_ || !processes) {
        frame_.KillTimer(kExportTimer);
        return;
    }
    if (processes->IsRunning(*export_)) return;
    frame_.KillTimer(kExportTimer);
    const std::optional<int> status = processes->ExitStatus(*export_);
    export_.reset();
    // An exit status that cannot be read counts as a failure, the same as a nonzero exit.
    if (status && *status == 0)
        frame_.App().PostNotice(3, Utf8ToGbk("录音已导出。"), 3);
    else
        frame_.App().PostNotice(1, Utf8ToGbk("录音导出失败！"), 5);
}

}  // namespace szt
