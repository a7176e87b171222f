/*
 * Checks lookups over given lines and over a file. The cases are first listing wins, trimming,
 * StrokeName's range, unpaired keys and names-line keys, reading once, and a missing file.
 */
#include "study/StrokeNames.h"

#include <gtest/gtest.h>

#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

TEST(StrokeNames, NamesFollowTheirCharacterSplitAtRunsOfBlanks) {
    // The seven lines pair up as 口, 三 and 口 again, each with its names; 了 is the unpaired last
    // line.
    StrokeNames names({gbk("口"), gbk("竖 横折  横"), gbk("三"), gbk("横   横    横"), gbk("口"), gbk("点"),
                       gbk("了")});
    EXPECT_EQ(names.NamesOf(gbk("口")), (std::vector<std::string>{gbk("竖"), gbk("横折"), gbk("横")}))
        << "the first listing counts";
    EXPECT_EQ(names.GetStrokeCount(gbk(" 三 ")), 3) << "the character is trimmed";
    EXPECT_EQ(names.StrokeName(gbk("口"), 1), gbk("横折"));
    EXPECT_EQ(names.StrokeName(gbk("口"), 3), "");
    EXPECT_EQ(names.StrokeName(gbk("口"), -1), "");
    EXPECT_EQ(names.GetStrokeCount(gbk("了")), 0) << "a character without its names line";
    // 横 appears only on names lines, which are never compared as characters.
    EXPECT_EQ(names.GetStrokeCount(gbk("横")), 0) << "names lines are not characters";
    EXPECT_EQ(names.GetStrokeCount(gbk("春")), 0);
    EXPECT_EQ(names.GetStrokeCount(""), 0);
}

TEST(StrokeNames, TheStoreIsReadOnceAndAMissingOneListsNothing) {
    FixtureFolder f;
    f.WriteLines("names.data", {"十", "横 竖"});
    StrokeNames names(f.Abs("names.data"));
    EXPECT_EQ(names.GetStrokeCount(gbk("十")), 2);
    // The rewrite after the first lookup is not seen, so the count stays 2.
    f.WriteLines("names.data", {"十", "横"});
    EXPECT_EQ(names.GetStrokeCount(gbk("十")), 2) << "kept from the first read";

    StrokeNames missing(f.Abs("absent.data"));
    EXPECT_EQ(missing.GetStrokeCount(gbk("十")), 0);
    EXPECT_EQ(missing.StrokeName(gbk("十"), 0), "");
    // Readable turns false only because a lookup tried the missing file.
    EXPECT_FALSE(missing.Readable());
}

}  // namespace
}  // namespace szt
