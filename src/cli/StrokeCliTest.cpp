// strokes and stroke-frames on a fixture folder.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "cli/CliTestRun.h"
#include "testing/StrokeMovieText.h"

namespace szt {
namespace {

// Each test gets a fresh standard fixture with the two stroke stores written by the constructor,
// so a file one test removes or writes does not reach another test.
class StrokeCliTest : public ::testing::Test {
protected:
    StrokeCliTest() {
        // The names file holds pairs of lines, a character and then its stroke names; 三's names
        // are split by runs of spaces, and 口 has names but no movie.
        f.WriteLines("AppData/Common/HanZiBiHuaName.data", {"三", "横  横    横", "口", "竖 横折 横"});
        // 三 gets a three-stroke movie; 坏 gets only its first 250 characters, a damaged movie.
        f.WriteBlobStore("AppData/Common/SWF.data",
                         {{"三", StrokeMovieText(3)}, {"坏", StrokeMovieText(3).substr(0, 250)}});
    }
    FixtureFolder f = FixtureFolder::Standard();
};

TEST_F(StrokeCliTest, StrokesPrintsTheCountThenTheNames) {
    auto r = Cli(f, {"strokes", "口"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "3\n竖\n横折\n横\n");

    r = Cli(f, {"strokes", "春"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("no stroke names for 春"), std::string::npos);

    // Without the names file every lookup fails with status 1; a missing character argument is a
    // usage error, status 2.
    std::filesystem::remove(f.Abs("AppData/Common/HanZiBiHuaName.data"));
    r = Cli(f, {"strokes", "口"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot read"), std::string::npos);
    EXPECT_EQ(Cli(f, {"strokes"}).status, 2);
}

TEST_F(StrokeCliTest, StrokeFramesDrawsOneFramePerStroke) {
    const std::string png = f.Abs("三.png");
    auto r = Cli(f, {"stroke-frames", "三", "--out", png, "--size", "100"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, png + "\n");
    QImage strip(QString::fromStdString(png));
    ASSERT_FALSE(strip.isNull());
    // Three 100-pixel frames with an 8-pixel gap between neighbours give 3*100 + 2*8 = 316; frame
    // k starts at x = 108 k, so x = 108 k + 50 is its middle.
    EXPECT_EQ(strip.size(), QSize(3 * 100 + 2 * 8, 100));
    const QRgb black = qRgb(0, 0, 0), current = qRgb(128, 0, 0), grey = qRgb(160, 160, 160);
    // Frame k shows bar j (y = 15 + 15 j) black before k, in the palette colour at k, grey after.
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(strip.pixel(k * 108 + 50, 15 + 15 * j), j < k ? black : j == k ? current : grey)
                << "frame " << k << ", stroke " << j;
}

TEST_F(StrokeCliTest, StrokeFramesRefusesWhatItCannotDraw) {
    // Neither a missing movie nor a damaged one may leave a picture behind.
    for (const char* character : {"口", "坏"}) {  // no movie; a damaged one
        auto r = Cli(f, {"stroke-frames", character, "--out", f.Abs("x.png")});
        EXPECT_EQ(r.status, 1) << character;
        EXPECT_NE(r.err.find(std::string("no stroke movie for ") + character), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(f.Abs("x.png")));
    }
    // A missing --out or a non-numeric --size is a usage error; an unwritable folder is status 1.
    EXPECT_EQ(Cli(f, {"stroke-frames", "三"}).status, 2);
    EXPECT_EQ(Cli(f, {"stroke-frames", "三", "--out", f.Abs("x.png"), "--size", "big"}).status, 2);
    auto r = Cli(f, {"stroke-frames", "三", "--out", f.Abs("no/such/folder/x.png")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace szt
