/*
 * Checks with gtest that the rasterizers place glyphs where the writing grid expects and that
 * composition keeps to its palette limits. The fixture starts one offscreen QGuiApplication for
 * the whole suite, since Qt font and painting calls need an application object. Each test is
 * skipped when the font file is absent. Ink boxes are found by thresholding masks, and positions
 * are compared within pixel tolerances.
 */
#include "CellPainter.h"

#include <QFile>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "imaging/ImageStyles.h"

namespace szt::datagen {
namespace {

const char* kFont = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";

class CellPainterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // This is set before the application is built, so Qt uses the offscreen platform and needs
        // no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication requires argc and argv to stay valid for its lifetime, so they are
        // static. The static app lives until program exit and serves every test.
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
    }
    void SetUp() override {
        if (!QFile::exists(kFont)) GTEST_SKIP() << "LXGW WenKai is not installed";
    }
};

// Returns the bounding rectangle of pixels with coverage above 128, i.e. more than half; an empty
// mask gives a null QRect.
QRect InkBox(const QImage& mask) {
    QRect box;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.constScanLine(y)[x] > 128) box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(CellPainterTest, CentresCharactersAndKeepsPunctuationInItsCorner) {
    const CharacterRasterizer chars("LXGW WenKai", QFont::Normal, kCellSize);
    const QRect guo = InkBox(chars.Mask("国"));
    EXPECT_NEAR(guo.center().x(), kCellSize / 2, 3);
    EXPECT_NEAR(guo.center().y(), kCellSize / 2, 3);
    // The reference character's ink height is expected at 0.78 of the cell, within 4 pixels.
    EXPECT_NEAR(guo.height(), 0.78 * kCellSize, 4);
    const QRect yi = InkBox(chars.Mask("一"));
    EXPECT_NEAR(yi.center().y(), kCellSize / 2, kCellSize / 8) << "一 sits near the middle line";
    const QRect comma = InkBox(chars.Mask("，"));
    // The full-width comma's ink must sit left of and below the centre, because Mask positions
    // text by the advance of 国, not by the glyph's ink.
    EXPECT_LT(comma.center().x(), kCellSize / 2);
    EXPECT_GT(comma.center().y(), kCellSize / 2);
    EXPECT_FALSE(chars.Covers("\xEE\x80\x80"));  // a private-use code point
}

TEST_F(CellPainterTest, PinyinSitsOnTheThirdLineOfTheFourLineGrid) {
    const PinyinRasterizer pinyin("LXGW WenKai", QFont::Normal, kPinyinWidth, kPinyinHeight, {"zhuàng", "a"});
    // This is the same baseline formula as PinyinRasterizer's, recomputed so that a change there
    // shows up here.
    const double baseline = kPinyinHeight / 8.0 + 2 * (kPinyinHeight * 3.0 / 4.0) / 3.0;
    const QRect a = InkBox(pinyin.Mask("a"));
    EXPECT_NEAR(a.bottom(), baseline, 3);
    EXPECT_NEAR(a.height(), kPinyinHeight / 4.0, 5) << "x-height fills the middle band";
    const QRect wide = InkBox(pinyin.Mask("zhuàng"));
    // zhuàng is one of the syllables passed as `all`, so the constructor must fit it; its ink must
    // lie within columns 0 to kPinyinWidth − 1.
    EXPECT_GE(wide.left(), 0);
    EXPECT_LT(wide.right(), kPinyinWidth);
    EXPECT_NEAR(a.center().x(), kPinyinWidth / 2, 3);
}

TEST_F(CellPainterTest, ComposesSixteenColoursWithGridUnderInk) {
    const CharacterRasterizer chars("LXGW WenKai", QFont::Normal, kCellSize);
    const QImage mask = chars.Mask("永");
    const auto grid = GridMask(Grid::Tian, kCellSize, kCellSize);
    const PaletteImage cell = ComposeCell(&mask, grid, kCellSize, kCellSize, {kPaper, kGridRed, kTraceGray});
    EXPECT_LE(cell.palette.size(), 16u);
    // Index 0 is the top-left pixel. The Tian frame covers it and ink does not, so it must be grid
    // red.
    EXPECT_EQ(cell.palette[cell.indices[0]], kGridRed) << "the frame's corner";
    // This is the row-major index of the centre pixel: row cellSize/2, column cellSize/2.
    const size_t centre = size_t(kCellSize / 2) * kCellSize + kCellSize / 2;
    EXPECT_NE(cell.palette[cell.indices[centre]], kPaper) << "the centre is grid or ink";
    // With no mask and no grid only paper remains, giving a one-colour palette.
    const PaletteImage empty = ComposeCell(nullptr, GridMask(Grid::None, 8, 8), 8, 8, {kPaper, kGridRed, kTraceGray});
    EXPECT_EQ(empty.palette.size(), 1u);
}

}  // namespace
}  // namespace szt::datagen

namespace szt::datagen {
namespace {

// Two layers (stroke pictures: earlier strokes, then the new one) keep to 16 colours, and the
// later layer shows where both cover a pixel fully.
TEST(ComposeLayers, TwoLayersAtThreeLevelsFitSixteenColoursAndTheLaterWins) {
    QImage done(40, 40, QImage::Format_Grayscale8), fresh(40, 40, QImage::Format_Grayscale8);
    done.fill(0);
    fresh.fill(0);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // x * 10 reaches 240 at x = 24, so coverage ramps up across the left 25 columns.
            if (x < 25) done.scanLine(y)[x] = static_cast<uint8_t>(x * 10);  // a ramp, all coverage levels
            if (y >= 20) fresh.scanLine(y)[x] = 255;
        }
    const Rgb black{0, 0, 0}, red{220, 30, 30};
    const PaletteImage image = ComposeLayers({{&done, black}, {&fresh, red}}, GridMask(Grid::Tian, 40, 40), 40, 40,
                                             kPaper, kGridRed, 3);
    EXPECT_LE(image.palette.size(), 16u);
    // At pixel (24, 30), fresh covers fully and done has 240; the later red layer must win.
    EXPECT_EQ(image.palette[image.indices[30 * 40 + 24]], red);
    // At pixel (24, 10), only done covers, at 240 out of 255, and it is expected to come out pure
    // black.
    EXPECT_EQ(image.palette[image.indices[10 * 40 + 24]], black);
    // At pixel (30, 10), neither layer covers, and the test expects no grid line there, so paper
    // shows.
    EXPECT_EQ(image.palette[image.indices[10 * 40 + 30]], kPaper);
}

}  // namespace
}  // namespace szt::datagen
