#include "cli/CliTestRun.h"

#include <gtest/gtest.h>

#include <sstream>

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

}  // namespace
}  // namespace szt
