#include "ComponentImages.h"

#include <gtest/gtest.h>

namespace szt::datagen {
namespace {

TEST(ComponentImages, ReadsTriplesAndSkipsMalformedOnes) {
    const std::vector<std::string> lines = {
        "的", "白,勺", "[1-5][6-8]",   // kept
        "个", "人,丨", "[1-2][3]",     // single-stroke group
        "他", "亻,也", "[1-2]",        // fewer groups than keys
        "好", "女,子", "[1-3]x[4-6]",  // stray text
        "林", "木,木", "[3-1][5-8]",   // backwards range
        "休", "亻,木",                 // incomplete triple at the end
    };
    const auto forms = ParseComponentForms(lines);
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[0].character, "的");
    EXPECT_EQ(forms[0].ranges, (std::vector<std::pair<int, int>>{{1, 5}, {6, 8}}));
    EXPECT_EQ(forms[1].ranges, (std::vector<std::pair<int, int>>{{1, 2}, {3, 3}}));
}

}  // namespace
}  // namespace szt::datagen
