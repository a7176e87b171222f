/*
 * Tests the recording commands end to end on a headless platform. Its wave input is filled buffer
 * by buffer, its file dialogs answer as set, and its timers move only when advanced. Each test
 * sends command ids to a real frame that has the media module registered. It then reads the record
 * file back with ReadWaveFile and checks header sizes, byte order, the recording flag and the
 * notices posted. The export test installs a shell script as the converter, so the exact argument
 * vector the converter receives can be compared.
 */
#include "media/Recording.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "media/MediaModule.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

namespace C = CommandIds;

template <class Pred>
bool WaitUntil(Pred pred, int ms = 3000) {
    // Polls every 5 ms up to ms, then checks once more, so a condition met right at the deadline
    // still counts.
    for (int waited = 0; waited < ms; waited += 5) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return pred();
}

class RecordingTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterMediaModule(frame);
        frame.Start();
    }
    std::string Notice() {
        auto n = app.Notices().TakeNotice();
        return n ? GbkToUtf8(n->text) : std::string();
    }
    /// The device fills its next buffer with `byte` once the pipeline has handed it one.
    void Fill(char byte) {
        // A buffer can only be filled once the pipeline has queued it, so waiting first keeps the
        // test from racing the recorder's attach.
        ASSERT_TRUE(WaitUntil([&] { return input.Queued() > 0; }));
        ASSERT_TRUE(input.Fill(byte));
    }
    std::string RecordPath() { return app.Paths().Get(PathId::RecordWave); }
    /// A converter that writes its arguments, one a line, and ends with `status`.
    std::string FakeConverter(int status) {
        const std::string path = f.Abs("converter.sh");
        // $@ leaves out the script's own path, so args.txt starts at the first argument. chmod
        // makes the script pass FindAudioConverter's executable check.
        std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << f.Abs("args.txt") << "\"\nexit " << status
                            << "\n";
        chmod(path.c_str(), 0755);
        return path;
    }

    // Members are built in declaration order: the fixture folder and the platform must exist
    // before app and frame take the path and the services, and input refers into platform.
    FixtureFolder f = FixtureFolder::Standard();
    HeadlessPlatform platform;
    FakeWaveInput& input = platform.waveInput;
    CKadoHanZiApp app{f.Path()};
    CMainFrame frame{app, platform.Services()};
};

TEST_F(RecordingTest, BuffersReachTheFileInOrderAndStopCompletesIt) {
    frame.OnCommand(C::ID_BEGIN_RECORD);
    ASSERT_TRUE(app.Recording);
    ASSERT_TRUE(input.IsOpen());
    Fill(1);
    Fill(2);
    Fill(3);
    // Retired by the pipeline while recording: the file already holds them.
    ASSERT_TRUE(WaitUntil([&] { return ReadWaveFile(RecordPath()).dataBytes == 3 * 17640u; }));
    EXPECT_TRUE(ReadWaveFile(RecordPath()).valid);
    frame.OnCommand(C::ID_STOP_RECORD);
    EXPECT_FALSE(app.Recording);
    EXPECT_FALSE(input.IsOpen());
    const WaveInfo info = ReadWaveFile(RecordPath());
    ASSERT_TRUE(info.valid);
    EXPECT_EQ(info.dataBytes, 3 * 17640u);
    EXPECT_EQ(info.dataBytes % 4, 0u);
    // The header takes 44 bytes, so the data chunk fills the rest of the file.
    EXPECT_EQ(info.fileBytes - 44, info.dataBytes);
    // samples is indexed by byte, so index 17640 is the first byte of the second buffer, which was
    // filled with 2.
    EXPECT_EQ(info.samples[0], 1);
    EXPECT_EQ(info.samples[17640], 2);
    EXPECT_EQ(info.samples[2 * 17640], 3);
    EXPECT_EQ(input.DroppedBuffers(), 0u);
}

TEST_F(RecordingTest, StartAndStopAtOnceLeaveAnEmptyValidFile) {
    frame.OnCommand(C::ID_BEGIN_RECORD);
    frame.OnCommand(C::ID_STOP_RECORD);
    const WaveInfo info = ReadWaveFile(RecordPath());
    EXPECT_TRUE(info.valid);
    // A header-only file: 44 bytes, a RIFF size of 36 (the file less its 8-byte RIFF header), and
    // no data.
    EXPECT_EQ(info.fileBytes, 44u);
    EXPECT_EQ(info.riffSize, 36u);
    EXPECT_EQ(info.dataBytes, 0u);
}

TEST_F(RecordingTest, ClosingTheWindowCompletesARecordingInProgress) {
    frame.OnCommand(C::ID_BEGIN_RECORD);
    Fill(7);
    // The window closes without a stop command, and the file must still be complete and hold the
    // one filled buffer.
    frame.RunClosingHandlers();
    const WaveInfo info = ReadWaveFile(RecordPath());
    EXPECT_TRUE(info.valid);
    EXPECT_EQ(info.dataBytes, 17640u);
    EXPECT_FALSE(app.Recording);
}

TEST_F(RecordingTest, NoMicrophoneAndAnUnwritableFileAreReported) {
    input.hasDevice = false;
    frame.OnCommand(C::ID_BEGIN_RECORD);
    EXPECT_EQ(Notice(), "请接入话筒！");
    EXPECT_FALSE(app.Recording);

    input.hasDevice = true;
    // A folder that does not exist makes the writer fail to open.
    app.Paths().Override(PathId::RecordWave, "/nonexistent-folder/record.wav");
    frame.OnCommand(C::ID_BEGIN_RECORD);
    EXPECT_EQ(Notice(), "录音失败！");
    EXPECT_TRUE(app.Recording) << "only 停止 is left to press";
    frame.OnCommand(C::ID_STOP_RECORD);
    EXPECT_FALSE(app.Recording);

    app.Paths().Override(PathId::RecordWave, f.Abs("record.wav"));
    // Here the writer opens but the device does not, which exercises the Attach failure branch.
    input.openFails = true;
    frame.OnCommand(C::ID_BEGIN_RECORD);
    EXPECT_EQ(Notice(), "录音失败！") << "a device that does not open is said, not recorded silently";
    frame.OnCommand(C::ID_STOP_RECORD);
}

TEST_F(RecordingTest, ExportRunsTheConverterFromAnArgumentVector) {
    app.Paths().Override(PathId::AudioConverter, FakeConverter(0));
    // Cancelled: nothing runs.
    frame.OnCommand(C::ID_RECORD_EXPORT);
    EXPECT_EQ(platform.fileDialogs.asked, 1);
    // The initial name comes from the request that Export builds.
    EXPECT_EQ(platform.fileDialogs.lastRequest.initialName, "record.mp3");
    EXPECT_FALSE(platform.timers.IsArmed(Recording::kExportTimer));

    // A name with blanks, quotes and ";" stays one argument.
    const std::string target = f.Abs("my \"lesson\"; rm -rf x.mp3");
    platform.fileDialogs.saveAnswer = target;
    frame.OnCommand(C::ID_RECORD_EXPORT);
    ASSERT_TRUE(platform.timers.IsArmed(Recording::kExportTimer));
    // Each poll advances the clock by 200 ms, one export-timer tick, until OnExportTimer sees the
    // script end and disarms the timer.
    ASSERT_TRUE(WaitUntil([&] {
        platform.timers.Advance(200);
        return !platform.timers.IsArmed(Recording::kExportTimer);
    }));
    EXPECT_EQ(Notice(), "录音已导出。");
    std::ifstream args(f.Abs("args.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(args, line);) lines.push_back(line);
    // The target with quotes and ";" arrives as a single line, so it was passed as one argument.
    EXPECT_EQ(lines, (std::vector<std::string>{"-y", "-i", RecordPath(), "-vcodec", "copy", target}));

    // A script that exits with 1 must produce the failure notice.
    app.Paths().Override(PathId::AudioConverter, FakeConverter(1));
    frame.OnCommand(C::ID_RECORD_EXPORT);
    ASSERT_TRUE(WaitUntil([&] {
        platform.timers.Advance(200);
        return !platform.timers.IsArmed(Recording::kExportTimer);
    }));
    EXPECT_EQ(Notice(), "录音导出失败！");
}

TEST(Mp3ExportTest, ArgumentsAndConverterLookup) {
    EXPECT_EQ(Mp3ExportArguments("/usr/bin/ffmpeg", "/a b/record.wav", "/c;d/x.mp3"),
              (std::vector<std::string>{"/usr/bin/ffmpeg", "-y", "-i", "/a b/record.wav", "-vcodec", "copy",
                                        "/c;d/x.mp3"}));
    // /bin/sh is executable, so it is returned without searching PATH.
    EXPECT_EQ(FindAudioConverter("/bin/sh"), "/bin/sh") << "the program folder's own comes first";
}

}  // namespace
}  // namespace szt
