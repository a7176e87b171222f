/*
 * Checks LoadLineList on fixture files: splitting and trimming over a table of byte strings, then
 * the empty list and the reason given for a missing file and for a folder.
 */
#include "store/LineList.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/FixtureFolder.h"

namespace szt {
namespace {

TEST(LineList, EveryLineTrimmedEmptyOnesKeptAndTheLastWithoutABreak) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // The case with an embedded NUL shows that lines are cut only at newlines and keep any other
    // byte.
    const Case cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {" a \r\n\n b\t\n", {"a", "", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
    };
    for (const Case& c : cases) {
        FixtureFolder f;
        f.WriteBytes("list.data", c.bytes);
        // Starts non-empty so each case also shows that the list is cleared before loading.
        std::vector<std::string> lines{"stale"};
        EXPECT_TRUE(LoadLineList(f.Abs("list.data"), lines));
        EXPECT_EQ(lines, c.lines) << testing::PrintToString(c.bytes);
    }
}

TEST(LineList, AMissingFileOrAFolderGivesAnEmptyListAndTheReason) {
    FixtureFolder f;
    std::filesystem::create_directory(f.Abs("folder.data"));
    std::vector<std::string> lines{"stale"};
    std::string error;
    EXPECT_FALSE(LoadLineList(f.Abs("missing.data"), lines, &error));
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_FALSE(LoadLineList(f.Abs("folder.data"), lines, &error));
    EXPECT_EQ(error, "it is a directory");
}

}  // namespace
}  // namespace szt
