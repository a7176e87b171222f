/*
 * Checks the triple lookups on a two-character table: keys are trimmed and deduplicated, bracket
 * groups are read despite spacing, and unlisted characters or component lines give nothing. Also
 * checks stroke-group expansion on ranges, lists, spaces, junk and oversized ranges.
 */
#include "store/ComponentTable.h"

#include <gtest/gtest.h>

#include "testing/GbkLiteral.h"

namespace szt {
namespace {

using Strings = std::vector<std::string>;

TEST(ComponentTableTest, LinesOfATripleAndTheirPieces) {
    const Strings forms = {gbk("清"), gbk("氵, 青,氵"), "[1-3][4-11]", gbk("材"), gbk("木,才"), "[1-4] [5-7]"};
    // The key is trimmed before matching, and the keys drop both the repeated 氵 and the spaces
    // around 青.
    EXPECT_EQ(ComponentKeys(forms, gbk(" 清 ")), (Strings{gbk("氵"), gbk("青")}));
    EXPECT_EQ(StrokeGroups(forms, gbk("清")), (Strings{"1-3", "4-11"}));
    EXPECT_EQ(StrokeGroups(forms, gbk("材")), (Strings{"1-4", "5-7"}));
    // Only character lines are keys: a component line never matches.
    EXPECT_TRUE(ComponentKeys(forms, gbk("木,才")).empty());
    EXPECT_TRUE(ComponentKeys(forms, gbk("夏")).empty());
    EXPECT_TRUE(StrokeGroups(forms, gbk("夏")).empty());
    // A triple cut short by the end of the file.
    EXPECT_TRUE(StrokeGroups({gbk("清"), gbk("氵,青")}, gbk("清")).empty());
}

TEST(ComponentTableTest, StrokeGroupsExpandTheirRanges) {
    struct Case {
        const char* group;
        std::vector<int> strokes;
    } cases[] = {
        {"1-3", {1, 2, 3}}, {"4", {4}},         {"1-2,5,7-8", {1, 2, 5, 7, 8}}, {" 2 - 3 ", {2, 3}},
        {"", {}},           {"x,3", {3}},       {"5-3", {}},                    {"1-99999999", {}},
    };
    // The group text is streamed so that a failing case names itself.
    for (const auto& c : cases) EXPECT_EQ(ExpandStrokeGroup(c.group), c.strokes) << c.group;
}

}  // namespace
}  // namespace szt
