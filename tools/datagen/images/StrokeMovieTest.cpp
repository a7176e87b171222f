/*
 * Tests the stroke-movie code on the bar stroke kBar: splitting centre lines, flipping and
 * rejecting path data, a write/parse round trip, rejection of damaged text, and that PaintMovie
 * colours only the addressed segments.
 */
#include "StrokeMovie.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "MoviePainter.h"

namespace szt::datagen {
namespace {

// A horizontal bar from x 100 to 900, its centre line at y 500.
const SourceStroke kBar{"M 100 450 L 900 450 L 900 550 L 100 550 Z", {{100, 500}, {500, 500}, {900, 500}}};

// The line is 100 long, so each of the 10 pieces covers 10 units: piece s runs from 10s to 10s +
// 10.
TEST(StrokeMovie, SplitsACentreLineIntoEqualPiecesSharingEndPoints) {
    const auto pieces = SplitPolyline({{0, 0}, {35, 0}, {100, 0}}, 10);
    ASSERT_EQ(pieces.size(), 10u);
    for (int s = 0; s < 10; ++s) {
        EXPECT_EQ(pieces[s].front(), (MoviePoint{10 * s, 0}));
        EXPECT_EQ(pieces[s].back(), (MoviePoint{10 * s + 10, 0}));
    }
    // The corner of the source line stays in the piece that passes it.
    EXPECT_EQ(pieces[3], (std::vector<MoviePoint>{{30, 0}, {35, 0}, {40, 0}}));
    const auto dot = SplitPolyline({{7, 8}}, 10);
    for (const auto& piece : dot) EXPECT_EQ(piece.front(), (MoviePoint{7, 8}));
}

// With top 900 each y becomes 900 − y. The bad inputs are, in order: too few arguments, an unknown
// letter, an extra argument, numbers before any command, and a non-number.
TEST(StrokeMovie, FlipsPathDataAndRejectsMalformedData) {
    EXPECT_EQ(FlipPathData("M 0 0 L 10 100 Q 1 2 3 4.5 C 1 1 2 2 3 3 Z", 900),
              "M 0 900 L 10 800 Q 1 898 3 895.5 C 1 899 2 898 3 897 Z");
    for (const char* bad : {"M 1", "X 1 2", "L 1 2 3", "1 2", "M 1 y"}) EXPECT_FALSE(FlipPathData(bad, 900)) << bad;
}

TEST(StrokeMovie, WritesAndParsesBackTheSameMovie) {
    // The second stroke's centre line is one point, so all its pieces are that point. kBar's last
    // gap is the end of its centre line.
    const StrokeMovie movie = BuildStrokeMovie({kBar, {"M 0 0 L 10 0 L 10 10 Z", {{5, 5}}}});
    ASSERT_EQ(movie.strokes.size(), 2u);
    EXPECT_EQ(movie.strokes[0].segments.size(), size_t(kSegments));
    EXPECT_EQ(movie.strokes[0].gaps.back(), (MoviePoint{900, 500}));
    const auto back = ParseStrokeMovie(WriteStrokeMovie(movie));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, movie);

    const auto blank = ParseStrokeMovie(WriteStrokeMovie(StrokeMovie{}));
    ASSERT_TRUE(blank);
    EXPECT_TRUE(blank->strokes.empty());
}

TEST(StrokeMovie, RejectsDamagedMovies) {
    const std::string good = WriteStrokeMovie(BuildStrokeMovie({kBar}));
    // Only the first occurrence is replaced. Each case breaks one rule: empty text, wrong magic,
    // no end, a stroke count mismatch, out-of-order stroke or segment numbers, bad outline data,
    // or a line after end.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    const std::string cases[] = {
        "",
        replaced("SZT-STROKE-MOVIE 1", "SZT-STROKE-MOVIE 2"),
        replaced("end\n", ""),
        replaced("strokes 1", "strokes 2"),
        replaced("stroke 0", "stroke 1"),
        replaced("segment 3", "segment 4"),
        replaced("outline M", "outline X"),
        good + "segment 0 1 2\n",
    };
    for (const std::string& bad : cases) EXPECT_FALSE(ParseStrokeMovie(bad)) << bad.substr(0, 60);
}

// Colouring the first half of the segments paints the first half of the bar only.
TEST(MoviePainter, ColoursExactlyTheAddressedSegments) {
    // The bar runs from x 100 to 900, so each of its 10 segments is 80 wide: segment s covers 100
    // + 80s to 180 + 80s. x 200 and 480 lie in segments 1 and 4 (red); x 600 and 850 lie in 6 and
    // 9 (transparent, so the blue shadow clip shows).
    const StrokeMovie movie = BuildStrokeMovie({kBar});
    MovieState state;
    state.ColorStrokeSegment("1001", QColor(204, 204, 204, 0));
    state.ColorStrokeSegment("1003", QColor(0, 0, 255));
    for (int s = 0; s < 10; ++s) {
        const QColor c = s < 5 ? QColor(255, 0, 0) : QColor(0, 0, 0, 0);
        // "00" + s addresses stroke 0, segment s. "0010" below would be segment 10 of stroke 0,
        // past its ten segments.
        const std::string address = "00" + std::to_string(s);
        state.ColorStrokeSegment(address, c);
        state.ColorGapSegment(address, c);
    }
    state.ColorStrokeSegment("0010", QColor(0, 255, 0));  // no such clip: ignored
    QImage image(1024, 1024, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    PaintMovie(p, movie, state, QRectF(0, 0, 1024, 1024));
    p.end();
    EXPECT_EQ(image.pixelColor(200, 500), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(480, 500), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(600, 500), QColor(0, 0, 255)) << "an uncoloured segment shows the shadow";
    EXPECT_EQ(image.pixelColor(850, 500), QColor(0, 0, 255));
    // y 300 is above the bar, which spans y 450 to 550.
    EXPECT_EQ(image.pixelColor(500, 300), QColor(Qt::white)) << "nothing outside the outline";
}

}  // namespace
}  // namespace szt::datagen
