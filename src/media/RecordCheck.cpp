// Records from the sound server's default input through the program's recording pipeline,
// exports the recording as MP3 and checks both files. scripts/record-check runs it against a
// null sink's monitor while a spoken sentence plays into the sink.
//
//   szt_record_check SECONDS WAV MP3
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "media/CWaveRecorder.h"
#include "media/CWaveWriter.h"
#include "media/Recording.h"
#include "platform/audio/PulseCapture.h"
#include "platform/headless/PosixProcessRunner.h"

int main(int argc, char** argv) {
    using namespace szt;
    if (argc != 4) {
        std::fprintf(stderr, "usage: szt_record_check SECONDS WAV MP3\n");
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    const std::string wav = argv[2], mp3 = argv[3];
    PulseCapture input;
    if (!input.HasDevice()) {
        std::fprintf(stderr, "no sound input: %s\n", input.Error().c_str());
        return 77;
    }
    std::string error;
    auto writer = CWaveWriter::Create(wav, &error);
    if (!writer) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    {
        CWaveRecorder recorder(input);
        if (!recorder.Attach(writer.get())) {
            std::fprintf(stderr, "the input did not open: %s\n", input.Error().c_str());
            return 1;
        }
        // The sound server hands over its first block late (a null sink's monitor most of a
        // second late), so the recording runs until it holds the time asked for.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000) + 5000);
        const double wanted = seconds * writer->GetFormat().ByteRate();
        recorder.Start();
        while (ReadWaveFile(wav).dataBytes < wanted && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        recorder.Stop();
        std::printf("dropped buffers: %zu\n", recorder.DroppedBuffers());
    }
    writer->Close();
    const WaveInfo info = ReadWaveFile(wav);
    std::printf("wav: valid %d, %.2f s, %u Hz, %u channels, peak %d\n", info.valid, info.Seconds(),
                info.format.sampleRate, info.format.channels, info.Peak());
    if (!info.valid || info.Peak() < 1000) {
        std::fprintf(stderr, "the recording is not a valid, non-silent WAV\n");
        return 1;
    }

    const std::string converter = FindAudioConverter("");
    if (converter.empty()) {
        std::fprintf(stderr, "ffmpeg is missing\n");
        return 1;
    }
    PosixProcessRunner processes;
    auto id = processes.Start(Mp3ExportArguments(converter, wav, mp3));
    if (!id || !processes.Wait(*id, 60000) || processes.ExitStatus(*id).value_or(1) != 0) {
        std::fprintf(stderr, "ffmpeg failed\n");
        return 1;
    }
    std::printf("mp3: %s\n", mp3.c_str());
    return 0;
}
