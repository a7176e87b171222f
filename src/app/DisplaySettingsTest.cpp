/*
 * Tests the UI.data reader. A missing file, or a folder in its place, yields false and leaves the
 * defaults. Seven CRLF lines map to the fields in table order. Each line's integer comes from its
 * leading digits, with a clamp on overlong numbers. A short text keeps the values of the lines it
 * does not have.
 */
#include "app/DisplaySettings.h"

#include <gtest/gtest.h>

#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

TEST(DisplaySettingsTest, DefaultsWhenTheFileIsMissing) {
    FixtureFolder f;
    DisplaySettings s = DisplaySettings::Defaults();
    EXPECT_FALSE(ReadDisplaySettings(f.Abs("AppData/UserData/UI.data"), s));
    EXPECT_EQ(s.fontSize, 30);
    EXPECT_EQ(s.fontFace, gbk("楷体"));
    EXPECT_EQ(s.textColor, 0xDCDCDCu);
    EXPECT_EQ(s.backColor, 0x535353u);
    EXPECT_EQ(s.toolbarShown, 1);

    // Writing a file beneath UI.data turns that path into a folder.
    f.WriteBytes("AppData/UserData/UI.data/x", "");  // a folder where the file should be
    EXPECT_FALSE(ReadDisplaySettings(f.Abs("AppData/UserData/UI.data"), s));
    EXPECT_EQ(s.fontSize, 30);
}

TEST(DisplaySettingsTest, SevenLinesInTableOrder) {
    FixtureFolder f;
    // The third line, 16777215, is 0xFFFFFF.
    f.WriteBytes("AppData/UserData/UI.data", "24\r\n255\r\n16777215\r\n1\r\n9\r\n2\r\n0\r\n");
    DisplaySettings s = DisplaySettings::Defaults();
    ASSERT_TRUE(ReadDisplaySettings(f.Abs("AppData/UserData/UI.data"), s));
    EXPECT_EQ(s.fontSize, 24);
    EXPECT_EQ(s.textColor, 255u);
    EXPECT_EQ(s.backColor, 0xFFFFFFu);
    EXPECT_EQ(s.skipBlank, 1);
    EXPECT_EQ(s.line5, 9);
    EXPECT_EQ(s.readingOption, 2);
    EXPECT_EQ(s.toolbarShown, 0);
}

TEST(DisplaySettingsTest, LeadingDigitsOnlyAndShortFilesKeepTheRest) {
    struct Case {
        const char* line;
        int value;
    } cases[] = {{"36px", 36}, {"abc", 0}, {"", 0}, {"  -5", -5}, {"99999999999999", 0x7FFFFFFF}};
    for (const Case& c : cases) EXPECT_EQ(ParseSettingsInteger(c.line), c.value) << c.line;

    DisplaySettings s = DisplaySettings::Defaults();
    // "red" has no digits and gives textColor 0; with only two lines, backColor keeps its default.
    ApplyDisplaySettings("40\nred\n", s);
    EXPECT_EQ(s.fontSize, 40);
    EXPECT_EQ(s.textColor, 0u) << "a line without digits counts 0";
    EXPECT_EQ(s.backColor, 0x535353u) << "lines the file does not have keep their default";
    EXPECT_EQ(s.toolbarShown, 1);
}

}  // namespace
}  // namespace szt
