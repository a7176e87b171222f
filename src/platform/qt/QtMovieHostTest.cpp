// The movie widget and the painter it shares with the stroke strips.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/qt/MoviePainter.h"
#include "platform/qt/QtMovieHost.h"
#include "testing/StrokeMovieText.h"

namespace szt {
namespace {

// Bars of the fixture movie (size 100): stroke k spans y 10+15k … 20+15k, x 10 … 90.
QRgb At(const QImage& image, double x, double y, double scale = 1) { return image.pixel(int(x * scale), int(y * scale)); }

// Paints onto a white square image, so a size-100 fixture's coordinates scale by side / 100.
QImage Paint(const MoviePicture& picture, const MovieClipColors& colors, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.Paint(painter, colors, QRectF(0, 0, side, side));
    return image;
}

// Colours all ten segments of one stroke, and by default the gap after each segment too. Passing
// gaps = false leaves the gaps as they were.
void ColorStroke(MovieClipColors& colors, int stroke, MovieColor color, bool gaps = true) {
    for (int s = 0; s < 10; ++s) {
        colors.Apply({MovieFunction::SetMovieColor, ClipAddress(stroke, s), color, 0});
        if (gaps) colors.Apply({MovieFunction::SetGapColor, ClipAddress(stroke, s), color, 0});
    }
}

// At two target sizes, each stroke must keep only the colour it was given: stroke 1 wholly red,
// and stroke 2 blue in its first segment only.
TEST(MoviePainterTest, ClipsTakeTheirColoursScaledToTheTarget) {
    MoviePicture picture(*ParseStrokeMovie(StrokeMovieText(3)));
    MovieClipColors colors;
    ColorStroke(colors, 1, {255, 0, 0, 255});
    colors.Apply({MovieFunction::SetMovieColor, ClipAddress(2, 0), {0, 0, 255, 255}, 0});
    for (int side : {100, 400}) {
        const double k = side / 100.0;
        const QImage image = Paint(picture, colors, side);
        EXPECT_EQ(At(image, 50, 15, k), qRgb(0, 0, 0)) << "stroke 0 as designed: black";
        EXPECT_EQ(At(image, 50, 30, k), qRgb(255, 0, 0)) << side;
        // x 10.5 lies just inside the bar's left end, in the first segment.
        EXPECT_EQ(At(image, 10.5, 45, k), qRgb(0, 0, 255)) << "the first segment of stroke 2";
        EXPECT_EQ(At(image, 80, 45, k), qRgb(0, 0, 0));
        EXPECT_EQ(At(image, 30, 5, k), qRgb(255, 255, 255)) << "above the strokes";
    }
    // At scale 4, the movie's x 0.3 is pixel int(1.2) = 1, on the frame at the picture's edge.
    EXPECT_EQ(At(Paint(picture, colors, 400), 0.3, 30, 4), qRgb(204, 204, 204)) << "the grid's frame";
}

TEST(MoviePainterTest, AlphaLetsWhatLiesBelowShowThrough) {
    MoviePicture picture(*ParseStrokeMovie(StrokeMovieText(1)));
    MovieClipColors colors;
    // Alpha 0 makes the strokes fully clear, whatever their RGB values.
    ColorStroke(colors, 0, {255, 255, 255, 0});
    EXPECT_EQ(At(Paint(picture, colors, 100), 50, 15), qRgb(207, 207, 207)) << "clear strokes show the shadow";
    // With clips 1003 and 1001 clear as well, nothing shows at the stroke or at the left edge, and
    // only the white image remains.
    colors.Apply({MovieFunction::SetMovieColor, "1003", {207, 207, 207, 0}, 0});
    colors.Apply({MovieFunction::SetMovieColor, "1001", {204, 204, 204, 0}, 0});
    const QImage bare = Paint(picture, colors, 100);
    EXPECT_EQ(At(bare, 50, 15), qRgb(255, 255, 255));
    EXPECT_EQ(At(bare, 1, 50), qRgb(255, 255, 255)) << "no grid";
    // Black at alpha 128 blends with the white below, so the test bounds the red channel instead
    // of fixing an exact value.
    ColorStroke(colors, 0, {0, 0, 0, 128});
    const QColor half(At(Paint(picture, colors, 100), 50, 15));
    EXPECT_GT(half.red(), 0) << "half-opaque black over white";
    EXPECT_LT(half.red(), 200);
}

TEST(MoviePainterTest, GapsCoverTheSegmentJoints) {
    MoviePicture picture(*ParseStrokeMovie(StrokeMovieText(1)));
    MovieClipColors colors;
    // The segments are red and the gaps are left alone, except gap 4, which turns blue, so that
    // gap alone decides the joint's pixel.
    ColorStroke(colors, 0, {255, 0, 0, 255}, false);
    colors.Apply({MovieFunction::SetGapColor, ClipAddress(0, 4), {0, 0, 255, 255}, 0});
    const QImage image = Paint(picture, colors, 100);
    // Gap 4 sits at (50, 15), where segments 4 and 5 meet; gap 9 at (90, 15), the stroke's end.
    EXPECT_EQ(At(image, 50, 15), qRgb(0, 0, 255)) << "the gap coloured last covers the joint";
    EXPECT_EQ(At(image, 40, 15), qRgb(255, 0, 0));
    EXPECT_EQ(At(image, 88, 15), qRgb(255, 0, 0)) << "gap 9, never coloured, lies under the segments";
}

TEST(MoviePainterTest, WhereStrokesCrossTheOneColouredLastLiesOnTop) {
    // Stroke 0 a bar across, stroke 1 a bar down; they cross around (50, 50).
    std::string text = "SZT-STROKE-MOVIE 1\nsize 100\nbrush 12\nclip 1001 grid\nclip 1003 shadow\nstrokes 2\n";
    text += "stroke 0\noutline M 10 40 L 90 40 L 90 60 L 10 60 Z\n";
    // Segment s runs from 10 + 8s to 18 + 8s along y 50. For example, s = 5 covers x 50 … 58, at
    // the crossing.
    for (int s = 0; s < 10; ++s)
        text += "segment " + std::to_string(s) + " " + std::to_string(10 + 8 * s) + " 50 " + std::to_string(18 + 8 * s) + " 50\n";
    text += "stroke 1\noutline M 40 10 L 60 10 L 60 90 L 40 90 Z\n";
    for (int s = 0; s < 10; ++s)
        text += "segment " + std::to_string(s) + " 50 " + std::to_string(10 + 8 * s) + " 50 " + std::to_string(18 + 8 * s) + "\n";
    MoviePicture picture(*ParseStrokeMovie(text + "end\n"));
    MovieClipColors colors;
    ColorStroke(colors, 0, {160, 160, 160, 255});
    ColorStroke(colors, 1, {160, 160, 160, 255});
    // Both strokes start grey. Recolouring stroke 0 afterwards makes it the last one coloured, so
    // it lies on top at the crossing.
    ColorStroke(colors, 0, {128, 0, 0, 255});
    EXPECT_EQ(At(Paint(picture, colors, 100), 50, 50), qRgb(128, 0, 0)) << "drawn over the grey still waiting";
    // Only stroke 1's first three segments, y 10 … 34, turn blue. Its grey remainder still lies
    // under stroke 0.
    for (int s = 0; s < 3; ++s)
        colors.Apply({MovieFunction::SetMovieColor, ClipAddress(1, s), {0, 0, 255, 255}, 0});
    EXPECT_EQ(At(Paint(picture, colors, 100), 50, 20), qRgb(0, 0, 255)) << "the next stroke on its way";
    EXPECT_EQ(At(Paint(picture, colors, 100), 50, 55), qRgb(128, 0, 0)) << "its waiting grey stays under the drawn one";
    ColorStroke(colors, 1, {0, 0, 255, 255});
    EXPECT_EQ(At(Paint(picture, colors, 100), 50, 50), qRgb(0, 0, 255)) << "the next stroke over it";
    // With no requests at all, both strokes draw in their designed black.
    MovieClipColors fresh;
    EXPECT_EQ(At(Paint(picture, fresh, 100), 50, 50), qRgb(0, 0, 0));
    fresh.Apply({MovieFunction::SetMovieColor, ClipAddress(0, 5), {255, 0, 0, 255}, 0});
    EXPECT_EQ(At(Paint(picture, fresh, 100), 49, 50), qRgb(255, 0, 0)) << "a half-coloured stroke is on top too";
}

// Each test gets a temporary folder named with the process id. The folder holds a whole
// three-stroke movie and a copy cut short after 400 characters. The destructor removes the folder.
class QtMovieHostTest : public ::testing::Test {
protected:
    QtMovieHostTest() {
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/three.swf") << StrokeMovieText(3);
        std::ofstream(folder + "/broken.swf") << StrokeMovieText(3).substr(0, 400);
    }
    ~QtMovieHostTest() override { std::filesystem::remove_all(folder); }
    std::string folder = std::filesystem::temp_directory_path() / ("szt-qtmovie-" + std::to_string(::getpid()));
};

TEST_F(QtMovieHostTest, DrawsTheMovieInTheCentredSquareAndHonoursRequests) {
    QtMovieHost host;
    host.resize(300, 200);
    host.LoadMovie(0, folder + "/three.swf");
    ASSERT_TRUE(host.HasMovie());
    host.CallFunction(EncodeMovieRequest({MovieFunction::SetMovieColor, "015", {0, 139, 139, 255}, 0}));
    // A raw request of another kind follows. The pixel checks below show that the colour set just
    // before it still stands.
    host.CallFunction("<invoke name=\"GotoFrame\" returntype=\"xml\"><arguments></arguments></invoke>");
    const QImage image = host.grab().toImage();
    // The square is 200 × 200 from x = 50: the movie's (50, 30) is at (150, 60).
    EXPECT_EQ(image.pixel(150, 60), qRgb(0, 139, 139));
    // (150, 30) is movie (50, 15), on stroke 0, which no request touched.
    EXPECT_EQ(image.pixel(150, 30), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(20, 100), qRgb(255, 255, 255)) << "beside the square";
}

TEST_F(QtMovieHostTest, AHostInsideAWindowDrawsWhereItSits) {
    // The learning pane puts its hosts beside the list: strokes of every colour, in one
    // colour or mixed, must land inside the host and not as far again to the side.
    QWidget window;
    window.resize(400, 300);
    QtMovieHost host(&window);
    host.setGeometry(150, 50, 200, 200);
    host.LoadMovie(0, folder + "/three.swf");
    // All ten segments of stroke 1 turn red, and stroke 2 gets only its first segment in blue.
    for (int s = 0; s < 10; ++s)
        host.CallFunction(EncodeMovieRequest({MovieFunction::SetMovieColor, ClipAddress(1, s), {255, 0, 0, 255}, 0}));
    host.CallFunction(EncodeMovieRequest({MovieFunction::SetMovieColor, ClipAddress(2, 0), {0, 0, 255, 255}, 0}));
    const QImage image = window.grab().toImage();
    // Movie (x, y) is at window (150 + 2x, 50 + 2y).
    EXPECT_EQ(image.pixel(150 + 140, 50 + 30), qRgb(0, 0, 0)) << "stroke 0, all black";
    EXPECT_EQ(image.pixel(150 + 140, 50 + 60), qRgb(255, 0, 0)) << "stroke 1, all red";
    // Window x 171 is movie x 10.5, the bar's left end.
    EXPECT_EQ(image.pixel(150 + 21, 50 + 90), qRgb(0, 0, 255)) << "stroke 2, its first segment blue";
    EXPECT_EQ(image.pixel(150 + 160, 50 + 90), qRgb(0, 0, 0)) << "stroke 2, the rest black";
    EXPECT_EQ(image.pixel(150 + 140, 50 + 150), qRgb(255, 255, 255)) << "below the strokes";
}

TEST_F(QtMovieHostTest, ADamagedOrMissingMovieLeavesTheHostEmpty) {
    QtMovieHost host;
    host.resize(100, 100);
    for (const char* file : {"/broken.swf", "/missing.swf"}) {
        // Loading a good movie first shows that a failed load also drops the movie already on
        // show.
        host.LoadMovie(0, folder + "/three.swf");
        host.LoadMovie(0, folder + file);
        EXPECT_FALSE(host.HasMovie()) << file;
        // A request after the failed load must bring no colour back. The square stays white where
        // stroke 0 would be.
        host.CallFunction(EncodeMovieRequest({MovieFunction::SetMovieColor, "015", {0, 139, 139, 255}, 0}));
        const QImage image = host.grab().toImage();
        EXPECT_EQ(image.pixel(50, 15), qRgb(255, 255, 255)) << file;
    }
}

}  // namespace
}  // namespace szt
