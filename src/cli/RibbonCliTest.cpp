/*
 * Runs the ribbon command through ParseCliOptions and RunCliCommand against a standard fixture.
 * Naming a category prints that category first and nothing from any other. A category hidden at
 * start carries that mark, and a name that is not a category returns status 2.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/Commands.h"
#include "testing/FixtureFolder.h"

namespace szt {
namespace {

TEST(RibbonCli, ListsACategoryWithItsHandlers) {
    auto f = FixtureFolder::Standard();
    std::string error;
    auto options = ParseCliOptions({"ribbon", "目录"}, error);
    ASSERT_TRUE(options) << error;
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunCliCommand(*options, f.Path(), in, out, err), 0);
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')), "目录");
    EXPECT_NE(out.str().find("\t提取汉字和词组\t汉字\t32937\tID_GETHZ_FROMTXT\thandled\n"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("阅读"), std::string::npos);

    options = ParseCliOptions({"ribbon", "配置"}, error);
    std::ostringstream out2;
    EXPECT_EQ(RunCliCommand(*options, f.Path(), in, out2, err), 0);
    EXPECT_NE(out2.str().find("配置\t(hidden at start)\n"), std::string::npos);

    options = ParseCliOptions({"ribbon", "文件夹"}, error);
    std::ostringstream out3, err3;
    EXPECT_EQ(RunCliCommand(*options, f.Path(), in, out3, err3), 2);
}

}  // namespace
}  // namespace szt
