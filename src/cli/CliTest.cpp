#include "cli/CliTestRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "testing/FixtureFolder.h"

namespace szt {
namespace {

TEST(Cli, ExtractCharsPrintsOnePerLine) {
    auto f = FixtureFolder::Standard();
    auto r = Cli(f, {"extract-chars"}, "春天来了，春风吹。");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "春\n天\n来\n了\n风\n吹\n");
}

TEST(Cli, ExtractPhrasesAndItsEmptyTextNotice) {
    auto f = FixtureFolder::Standard();
    auto r = Cli(f, {"extract-phrases"}, "大熊猫和熊猫");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "大熊猫\n");
    r = Cli(f, {"extract-phrases"}, "  \n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("请先导入文本！\n"), std::string::npos);
}

TEST(Cli, GbkInputIsReadRaw) {
    auto f = FixtureFolder::Standard();
    auto r = Cli(f, {"--encoding", "gbk", "extract-chars"}, "\xB4\xBA\xCC\xEC");  // 春天 in GBK
    EXPECT_EQ(r.out, "春\n天\n");
}

TEST(Cli, LookupAndLevel) {
    auto f = FixtureFolder::Standard();
    auto r = Cli(f, {"lookup", "熊猫"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "[xióng māo]\n熊猫是国宝\n");
    EXPECT_EQ(Cli(f, {"lookup", "夏天"}).status, 1);
    r = Cli(f, {"level", "来"});
    EXPECT_EQ(r.out, "2\n");
    EXPECT_EQ(Cli(f, {"level", "夏"}).status, 1);
}

TEST(Cli, UsageErrorsExitNonZeroWithOneLine) {
    auto f = FixtureFolder::Standard();
    for (auto args : std::vector<std::vector<std::string>>{{}, {"frobnicate"}, {"lookup"}, {"--encoding", "latin1", "level"}}) {
        auto r = Cli(f, args);
        EXPECT_EQ(r.status, 2);
        EXPECT_FALSE(r.err.empty());
    }
}

TEST(Cli, MissingDataGivesAnEmptyResultAndSaysWhatIsMissing) {
    FixtureFolder empty;
    auto r = Cli(empty, {"extract-chars"}, "春天");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("HanZiInfo.data"), std::string::npos);
}

// A dictionary that is there but fails to load stops the run with SQLite's reason, instead of
// being called missing or quietly giving worse results.
TEST(Cli, AStoreThatCannotBeReadStopsTheRunWithItsReason) {
    auto f = FixtureFolder::Standard();
    f.WriteBytes("AppData/Common/HanZiCiZu.data", std::string(4096, 'x'));
    auto r = Cli(f, {"annotate"}, "银行");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "shizitie-cli: cannot read data files: AppData/Common/HanZiCiZu.data (file is not a database)\n");
}

// A directory or a device as FILE once aborted the run (an exception out of the stream) or
// exhausted memory reading /dev/zero.
TEST(Cli, InputThatIsNotATextFileGivesOneLineOnStderr) {
    auto f = FixtureFolder::Standard();
    f.WriteBytes("lesson.txt", "春天");
    const std::string dir = f.Path();
    const std::vector<std::vector<std::string>> runs = {
        {"annotate", dir},
        {"extract-chars", dir},
        {"mark", "--items", dir, f.Abs("lesson.txt")},
        {"export", "--sheet", "look-pinyin", "--marks", dir, f.Abs("lesson.txt")},
        {"split", "/dev/zero"},
        {"annotate", f.Abs("absent.txt")},
    };
    for (const auto& args : runs) {
        SCOPED_TRACE(args[0] + " " + args[args.size() - 1]);
        auto r = Cli(f, args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find("cannot read"), std::string::npos) << r.err;
    }
}

// An endless standard input is cut off at the limit with a message, not read until memory
// runs out.
TEST(Cli, InputLargerThanTheLimitIsRefused) {
    auto f = FixtureFolder::Standard();
    struct Zeros : std::streambuf {
        char block[4096] = {};
        int_type underflow() override {
            setg(block, block, block + sizeof block);
            return 0;
        }
    } zeros;
    std::istream endless(&zeros);
    std::string error;
    auto options = ParseCliOptions({"split"}, error);
    std::ostringstream out, err;
    EXPECT_EQ(RunCliCommand(*options, f.Path(), endless, out, err), 2);
    EXPECT_NE(err.str().find("standard input is larger than 64 MB"), std::string::npos) << err.str();

    // A sparse file reports its size without a read.
    const std::string big = f.Abs("big.txt");
    { std::ofstream(big) << "x"; }
    std::filesystem::resize_file(big, (size_t{64} << 20) + 1);
    auto r = Cli(f, {"split", big});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("big.txt is larger than 64 MB"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace szt
