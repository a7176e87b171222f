/*
 * Checks the size-parsing table, then drives the reading view commands through a headless frame.
 * It covers typed sizes, rejected sizes with their notice, colours stored as Windows colour
 * values, the paste hook and the defaults command. It also covers the subtitle toggle, mode,
 * colour and default look.
 */
#include "shell/ReadingViewCommands.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/DesktopFrame.h"
#include "shell/ReadingFontSize.h"
#include "shell/RegisterShellCommands.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

TEST(ReadingFontSizeTest, TypedSizesAreReadAsTwips) {
    struct Case {
        const char* text;
        int twips;
        bool accepted;
    } cases[] = {
        {"2", 40, false},          // below 50 twips
        {"2.5", 50, true},         // the least size
        {"32", 640, true},
        {" \t32 ", 640, true},     // blanks around the number
        {"1638", 32760, true},     // the largest size
        {"1639", 32780, false},
        {"-5", 0, false},          // a negative number counts 0
        {"", kNoFontSize, false},  // nothing to change
        {"  ", kNoFontSize, false},
        {"3x", kBadFontSize, false},
        {"abc", kBadFontSize, false},
        {"1e9", kBadFontSize, false},
    };
    // "1e9" is bad because parsing accepts fixed notation only and stops at the "e"; "-5" is not
    // bad, but it counts 0 and is then rejected.
    for (const Case& c : cases) {
        const int twips = ParseFontSizeTwips(c.text);
        EXPECT_EQ(twips, c.twips) << '"' << c.text << '"';
        EXPECT_EQ(IsFontSizeAccepted(twips), c.accepted) << '"' << c.text << '"';
    }
    // FontSizeText rounds to half points: 640 gives 645/10 = 64 halves, which is even, so it shows
    // 645/20 = 32; 650 gives 65 halves, which is odd, so it shows 32.5.
    EXPECT_EQ(FontSizeText(640), "32");
    EXPECT_EQ(FontSizeText(650), "32.5");
    EXPECT_EQ(FontSizeText(50), "2.5");
}

class ReadingViewCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterShellCommands(frame);
        frame.Start();
    }
    // Types into the combo, then fires the command as the ribbon would.
    void TypeSize(const char* text) {
        frame.Ribbon().SetComboText(CommandIds::ID_FONT_FONTSIZE, text);
        frame.OnCommand(CommandIds::ID_FONT_FONTSIZE);
    }
    std::string Notice() {
        // Takes one queued notice and converts it; the result is an empty string when none is
        // queued.
        auto n = app.Notices().TakeNotice();
        return n ? GbkToUtf8(n->text) : std::string();
    }

    // Declaration order builds the folder and platform before the app and frame that use them;
    // view refers to the platform's reading view.
    FixtureFolder f = FixtureFolder::Standard();
    HeadlessPlatform platform;
    CKadoHanZiApp app{f.Path()};
    CMainFrame frame{app, platform.Services()};
    HeadlessReadingView& view = platform.readingView;
};

TEST_F(ReadingViewCommandsTest, SizeComboSetsTheSizeOrShowsTheCurrentOneAgain) {
    TypeSize("2.5");
    EXPECT_EQ(view.sizeTwips, 50);
    TypeSize("40");
    EXPECT_EQ(view.sizeTwips, 800);
    EXPECT_EQ(app.Display.fontSize, 40);
    // Empties the queue so each Notice() below sees only the notice of one bad size.
    while (app.Notices().TakeNotice()) {
    }

    for (const char* bad : {"2", "1639", "abc"}) {
        TypeSize(bad);
        // The view keeps 800 twips, and the combo is reset to FontSizeText(800), which is "40".
        EXPECT_EQ(view.sizeTwips, 800) << bad;
        EXPECT_EQ(frame.Ribbon().ComboText(CommandIds::ID_FONT_FONTSIZE), "40") << bad;
        EXPECT_EQ(Notice(), "The number must be between 1 and 1638.") << bad;
    }
    TypeSize("");
    EXPECT_EQ(view.sizeTwips, 800);
    EXPECT_EQ(Notice(), "") << "an empty combo says nothing";
}

TEST_F(ReadingViewCommandsTest, ColoursDefaultsAndPasteGoIntoTheReadingSettings) {
    frame.Ribbon().SetColor(CommandIds::ID_FONT_COLOR, {10, 20, 30});
    frame.OnCommand(CommandIds::ID_FONT_COLOR);
    frame.Ribbon().SetColor(CommandIds::ID_BACK_COLOR, {250, 240, 230});
    frame.OnCommand(CommandIds::ID_BACK_COLOR);
    EXPECT_EQ(view.text, (Rgb{10, 20, 30}));
    EXPECT_EQ(view.background, (Rgb{250, 240, 230}));
    // Red is the low byte: {10, 20, 30} packs to 0x1E140A.
    EXPECT_EQ(app.Display.textColor, 0x1E140Au) << "kept as a Windows colour value";
    EXPECT_EQ(app.Display.backColor, 0xE6F0FAu);

    // A paste shows the pasted text in the reading look as it stands.
    view.Paste();
    // The paste applies the stored format once, with the colour just set.
    EXPECT_EQ(view.defaultsApplied, 1);
    EXPECT_EQ(view.text, (Rgb{10, 20, 30}));
    EXPECT_TRUE(view.bold);

    frame.OnCommand(CommandIds::ID_UI_DEFAULT);
    // fontSize 32 becomes 640 twips, and the stored colour values give 220 and 83 in every
    // channel.
    EXPECT_EQ(view.sizeTwips, 640);
    EXPECT_EQ(view.text, (Rgb{220, 220, 220}));
    EXPECT_EQ(view.background, (Rgb{83, 83, 83}));
    EXPECT_EQ(view.face, gbk("楷体"));
    EXPECT_EQ(frame.Ribbon().ComboText(CommandIds::ID_FONT_FONTSIZE), "32");
}

// The subtitle toggle and its checks come from the shell commands registered in SetUp.
TEST_F(ReadingViewCommandsTest, SubtitlesToggleTakeAModeAColourAndTheirDefaultLook) {
    frame.OnCommand(DesktopIds::ID_LYRICS);
    EXPECT_TRUE(platform.subtitle.Visible());
    EXPECT_TRUE(frame.Ribbon().IsChecked(DesktopIds::ID_LYRICS));
    frame.OnCommand(DesktopIds::ID_LYRICS);
    EXPECT_FALSE(platform.subtitle.Visible());
    EXPECT_FALSE(frame.Ribbon().IsChecked(DesktopIds::ID_LYRICS));

    EXPECT_TRUE(frame.Ribbon().IsChecked(CommandIds::ID_LYRICS_ENGCHN)) << "the mode at start";
    frame.OnCommand(CommandIds::ID_LYRICS_CHN);
    EXPECT_TRUE(frame.Ribbon().IsChecked(CommandIds::ID_LYRICS_CHN));
    EXPECT_FALSE(frame.Ribbon().IsChecked(CommandIds::ID_LYRICS_ENGCHN));

    frame.Ribbon().SetColor(CommandIds::ID_LYRICS_FONTCOLOR, {0, 128, 255});
    frame.OnCommand(CommandIds::ID_LYRICS_FONTCOLOR);
    EXPECT_EQ(platform.subtitle.SubtitleColor(), (Rgb{0, 128, 255}));

    frame.OnCommand(CommandIds::ID_LYLIC_DEFAULT);
    EXPECT_TRUE(frame.Ribbon().IsChecked(CommandIds::ID_LYRICS_ENGCHN));
    EXPECT_FALSE(frame.Ribbon().IsChecked(CommandIds::ID_LYRICS_CHN));
    // The default subtitle look uses the same orange as notice kind 2 and the 60 of
    // kNoticeTextSize.
    EXPECT_EQ(platform.subtitle.SubtitleColor(), (Rgb{0xFF, 0x99, 0x12}));
    EXPECT_EQ(platform.subtitle.SubtitleFamily(), gbk("楷体"));
    EXPECT_EQ(platform.subtitle.SubtitlePixels(), 60);
    EXPECT_FALSE(platform.subtitle.SubtitleBold());
}

}  // namespace
}  // namespace szt
