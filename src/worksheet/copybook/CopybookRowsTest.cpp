#include "worksheet/copybook/CopybookRows.h"

#include <gtest/gtest.h>

#include "testing/GbkLiteral.h"

namespace szt {
namespace {

std::vector<std::string> Records(std::initializer_list<std::pair<const char*, const char*>> records) {
    std::vector<std::string> lines;
    for (auto [c, r] : records) {
        lines.push_back(gbk(c));
        lines.push_back(gbk(r));
        for (int i = 0; i < 4; ++i) lines.emplace_back();
    }
    return lines;
}

// One row per rule of the copybook's rows.
TEST(CopybookRows, ARowForEachReadingTheLessonGivesACharacter) {
    const auto records = Records({{"长", "cháng zhǎng"}, {"大", "dà dài"}, {"短", "duǎn"}, {"桌", "zhuō"}, {"子", "zǐ zi"},
                                  {"女", "nǚ"}, {"的", "de dí dì"}, {"行", "xíng háng"}, {"十", "shí"}, {"二", "èr"},
                                  {"棵", "kē"}});
    struct Case {
        const char* lesson;
        const char* annotated;
        const char* rows;
    } cases[] = {
        // two readings, two rows, in the order the lesson reads them
        {"长大\n长短", "长(zhǎng)\n大(dà)\n#(#)\n长(cháng)\n短(duǎn)\n", "长(zhǎng)\n长(cháng)\n大(dà)\n短(duǎn)\n"},
        // a neutral syllable of a word is taught by its citation reading, once
        {"桌子\n子女", "桌(zhuō)\n子(zi)\n#(#)\n子(zǐ)\n女(nǚ)\n", "桌(zhuō)\n子(zǐ)\n女(nǚ)\n"},
        // …but a character whose first reading is neutral keeps it
        {"的", "的(de)\n", "的(de)\n"},
        // a reading still to be settled stays as it is
        {"行", "行(xíng*háng)\n", "行(xíng*háng)\n"},
        // a character the list lacks gets all its readings
        {"长", "", "长(cháng*zhǎng)\n"},
        // a number's characters are rows too
        {"12棵", "十(shí)\n二(èr)\n棵(kē)\n", "十(shí)\n二(èr)\n棵(kē)\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GbkToUtf8(CopybookRowList(gbk(c.lesson), gbk(c.annotated), records)), c.rows) << c.lesson;
}

}  // namespace
}  // namespace szt
