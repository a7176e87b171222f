#include "text/SentenceKey.h"

#include <gtest/gtest.h>

#include "text/Encoding.h"

namespace szt {
namespace {

TEST(SentenceKey, WordsInLowerCaseBetweenUnderscores) {
    const struct {
        const char* sentence;
        const char* key;
    } cases[] = {
        {"How are you?", "_how_are_you_"},
        {"I'm fine, thank you.", "_i_m_fine_thank_you_"},
        {"I*m  fine!!", "_i_m_fine_"},                        // the store's "*" and a run of marks
        {"  \"Yes\" ; no  ", "_yes_no_"},                      // quotes, and blanks at the ends
        {"Tom’s “pen”—red；blue，green‘", "_tom_s_“pen”_red_blue_green_"},  // full-width marks
        {"", "__"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GbkToUtf8(MakeSentenceKey(Utf8ToGbk(c.sentence))), c.key) << c.sentence;
}

TEST(SentenceKey, LowerCaseLeavesChineseTrailBytesAlone) {
    // 丄 is 0x81 0x41: its trail byte is the letter "A" and must stay so.
    const std::string text = Utf8ToGbk("丄ABC");
    ASSERT_EQ(text[1], 'A');
    EXPECT_EQ(GbkToLower(text), Utf8ToGbk("丄abc"));
}

}  // namespace
}  // namespace szt
