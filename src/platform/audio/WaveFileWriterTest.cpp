/*
 * Checks WaveFileWriter through ReadWaveFile. The header is valid right after Open and after each
 * block, even while the file is still open. A file that cannot be created is reported and refuses
 * writes. A file-size limit makes the write that does not fit fail, while the blocks before it
 * survive.
 */
#include "platform/audio/WaveFileWriter.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "testing/FixtureFolder.h"

namespace szt {
namespace {

TEST(WaveFileWriterTest, TheHeaderIsValidFromTheStartAndAfterEveryBlock) {
    FixtureFolder f;
    const std::string path = f.Abs("record.wav");
    WaveFileWriter w;
    ASSERT_TRUE(w.Open(path, {}));
    WaveInfo empty = ReadWaveFile(path);
    EXPECT_TRUE(empty.valid);
    EXPECT_EQ(empty.fileBytes, 44u);
    EXPECT_EQ(empty.riffSize, 36u);
    EXPECT_EQ(empty.dataBytes, 0u);
    EXPECT_EQ(empty.format.sampleRate, 44100u);
    EXPECT_EQ(empty.format.channels, 2);
    // 44100 samples × 2 channels × 2 bytes = 176400.
    EXPECT_EQ(empty.format.ByteRate(), 176400u);

    // 17640 bytes is 0.1 s at that rate and a multiple of the 4-byte block.
    const std::string block(17640, '\x01');
    ASSERT_TRUE(w.Write(block.data(), block.size()));
    ASSERT_TRUE(w.Write(block.data(), block.size()));
    // Not closed: a program that ends here still leaves a whole WAV.
    WaveInfo open = ReadWaveFile(path);
    EXPECT_TRUE(open.valid);
    EXPECT_EQ(open.dataBytes, 2 * 17640u);
    w.Close();
    // A second Close must change nothing.
    w.Close();
    WaveInfo closed = ReadWaveFile(path);
    EXPECT_TRUE(closed.valid);
    EXPECT_EQ(closed.riffSize, 36 + 2 * 17640u);
    EXPECT_EQ(closed.fileBytes, 44 + 2 * 17640u);
    EXPECT_EQ(closed.dataBytes % 4, 0u);
}

TEST(WaveFileWriterTest, AFileThatCannotBeCreatedIsReported) {
    WaveFileWriter w;
    EXPECT_FALSE(w.Open("/nonexistent-folder/record.wav", {}));
    EXPECT_NE(w.Error().find("nonexistent"), std::string::npos);
    EXPECT_FALSE(w.Write("abcd", 4));
}

TEST(WaveFileWriterTest, AFullDiskKeepsEveryWholeBlockBeforeIt) {
    FixtureFolder f;
    const std::string path = f.Abs("full.wav");
    // The file-size limit stands in for a full disk, in a child so the limit stays there.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Ignoring SIGXFSZ makes writing past the limit fail the write rather than kill the child.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit leaves room for two 1000-byte blocks and half of a third. The third block
        // stops short and is truncated back to 2044 bytes; the fourth fails the same way.
        rlimit limit{44 + 2 * 1000 + 500, 44 + 2 * 1000 + 500};
        setrlimit(RLIMIT_FSIZE, &limit);
        WaveFileWriter w;
        // Exit code 2 marks a failed Open, apart from the wrong-results code 1.
        if (!w.Open(path, {16000, 16, 1})) _exit(2);
        const std::string block(1000, '\x10');
        bool ok1 = w.Write(block.data(), block.size());
        bool ok2 = w.Write(block.data(), block.size());
        bool ok3 = w.Write(block.data(), block.size());
        bool ok4 = w.Write(block.data(), block.size());
        w.Close();
        _exit(ok1 && ok2 && !ok3 && !ok4 && !w.Error().empty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    WaveInfo info = ReadWaveFile(path);
    EXPECT_TRUE(info.valid);
    EXPECT_EQ(info.dataBytes, 2000u);
    EXPECT_EQ(info.fileBytes, 2044u);
}

}  // namespace
}  // namespace szt
