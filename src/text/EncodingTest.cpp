#include "text/Encoding.h"

#include <gtest/gtest.h>

#include "text/GbkChars.h"
#include "text/Mask.h"
#include "text/Trim.h"

namespace szt {
namespace {

TEST(Encoding, RoundTripsChineseAndAscii) {
    const std::string utf8 = "春天来了，abc 123。";
    std::string g = Utf8ToGbk(utf8);
    EXPECT_EQ(g.substr(0, 4), "\xB4\xBA\xCC\xEC");
    EXPECT_EQ(GbkToUtf8(g), utf8);
    EXPECT_TRUE(FitsGbk(utf8));
}

TEST(Encoding, UnconvertibleCharactersAreReplacedVisibly) {
    // An emoji and a character outside GBK each become "?" and the rest survives.
    EXPECT_EQ(GbkToUtf8(Utf8ToGbk("春😀天")), "春?天");
    EXPECT_FALSE(FitsGbk("😀"));
    // Broken UTF-8 does not stop the conversion either.
    EXPECT_EQ(GbkToUtf8(Utf8ToGbk(std::string("a\xFF" "b"))), "a?b");
}

TEST(Encoding, InvalidGbkBecomesReplacementCharacter) {
    // A lone lead byte at the end and an invalid pair in the middle.
    EXPECT_EQ(GbkToUtf8(std::string("\xB4\xBA\x81")), "春\xEF\xBF\xBD");
    EXPECT_EQ(GbkToUtf8(std::string("a\xFF" "b")), "a\xEF\xBF\xBD" "b");
}

TEST(Encoding, FixedBufferConversionFailsWithoutWritingWhenTooSmall) {
    char buf[7] = "xxxxxx";
    std::string g = Utf8ToGbk("春天");  // six UTF-8 bytes plus the terminating zero
    EXPECT_FALSE(AnsiToUtf8(g, buf, 6));
    EXPECT_STREQ(buf, "xxxxxx");
    EXPECT_TRUE(AnsiToUtf8(g, buf, 7));
    EXPECT_STREQ(buf, "春天");
}

TEST(GbkChars, SplitsIntoCharactersOfOneOrTwoBytes) {
    auto chars = SplitCharacters(Utf8ToGbk("春a，1"));
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0], Utf8ToGbk("春"));
    EXPECT_EQ(chars[1], "a");
    EXPECT_EQ(chars[2], Utf8ToGbk("，"));
    EXPECT_EQ(CountCharacters(std::string("\xB4\xBA\x81")), 2u);  // dangling lead stands alone
}

TEST(Trim, RemovesAsciiWhiteSpaceOnly) {
    EXPECT_EQ(Trim(" \t\r\n春天 \n"), "春天");
    EXPECT_EQ(Trim(" \n "), "");
    EXPECT_EQ(Trim("\xA1\xA1x\xA1\xA1"), "\xA1\xA1x\xA1\xA1");  // full-width space stays
}

TEST(Mask, OneMaskCharacterPerTwoBytes) {
    EXPECT_EQ(MakeMask(6), "\xDB\xB8\xDB\xB8\xDB\xB8");
    EXPECT_EQ(MakeMask(3), "\xDB\xB8");
    EXPECT_EQ(MakeMask(1), "");
    EXPECT_EQ(GbkToUtf8(MaskChar), "鄹");
}

}  // namespace
}  // namespace szt
