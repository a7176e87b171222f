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

TEST(Encoding, UnconvertibleCharactersAreReplacedVisiblyAndCounted) {
    // An emoji, an Ext-B character and Hangul each become 〓 (not "?", which is punctuation);
    // the rest survives and the first few are named.
    Replacements r;
    EXPECT_EQ(GbkToUtf8(Utf8ToGbk("春😀天𠀀한", &r)), "春〓天〓〓");
    EXPECT_EQ(r.count, 3u);
    EXPECT_EQ(r.first, (std::vector<std::string>{"😀", "𠀀", "한"}));
    EXPECT_FALSE(FitsGbk("😀"));
    // Broken UTF-8 does not stop the conversion either; it is named by its bytes.
    Replacements broken;
    EXPECT_EQ(GbkToUtf8(Utf8ToGbk(std::string("a\xFF" "b"), &broken)), "a〓b");
    EXPECT_EQ(broken.first, std::vector<std::string>{"\\xFF"});
    Replacements many;
    Utf8ToGbk("😀😀😀😀😀😀😀", &many);
    EXPECT_EQ(many.count, 7u);
    EXPECT_EQ(many.first.size(), Replacements::kShown);
}

TEST(Encoding, CleanGbkMakesEveryInvalidSequenceOneReplacementCharacter) {
    Replacements r;
    // A lone lead byte before a blank, 0xFF, an unassigned pair and a lone lead at the end.
    const std::string raw = std::string("\x81 \xB4\xBA") + "\xFF" + "\xAA\xA1" + "\xCC\xEC\x81";
    EXPECT_EQ(CleanGbk(raw, &r), "\xA1\xFE \xB4\xBA\xA1\xFE\xA1\xFE\xCC\xEC\xA1\xFE");
    EXPECT_EQ(r.count, 4u);
    EXPECT_EQ(r.first, (std::vector<std::string>{"\\x81", "\\xFF", "\\xAA\\xA1", "\\x81"}));
    const std::string valid = Utf8ToGbk("春天，abc");
    EXPECT_EQ(CleanGbk(valid), valid);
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
