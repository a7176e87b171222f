// The movie request texts, clip addresses, clip colours and the movie reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/MovieClips.h"
#include "platform/MovieRequest.h"
#include "platform/StrokeMovie.h"
#include "platform/headless/HeadlessMovieHost.h"
#include "testing/StrokeMovieText.h"

namespace szt {
namespace {

// Each case is checked both ways: encoding yields the exact text, and decoding that text yields an
// equal request, interval included. The timed function carries the interval as its second
// argument, before the colour.
TEST(MovieRequest, TextsAreTheMoviesOwnAndReadBack) {
    struct Case {
        MovieRequest request;
        const char* text;
    } cases[] = {
        {{MovieFunction::SetMovieColor, "037", {0, 139, 139, 255}, 0},
         "<invoke name=\"SetMovieColor\" returntype=\"xml\"><arguments><string>037</string><string>0</string>"
         "<string>139</string><string>139</string><string>255</string></arguments></invoke>"},
        {{MovieFunction::SetMovieColorWithTimer, "1003", {207, 207, 207, 255}, 300},
         "<invoke name=\"SetMovieColorWithTimer\" returntype=\"xml\"><arguments><string>1003</string><string>300</string>"
         "<string>207</string><string>207</string><string>207</string><string>255</string></arguments></invoke>"},
        {{MovieFunction::SetGapColor, "0310", {255, 255, 255, 0}, 0},
         "<invoke name=\"SetGapColor\" returntype=\"xml\"><arguments><string>0310</string><string>255</string>"
         "<string>255</string><string>255</string><string>0</string></arguments></invoke>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeMovieRequest(c.request), c.text);
        EXPECT_EQ(DecodeMovieRequest(c.text), c.request) << c.text;
    }
}

TEST(MovieRequest, OtherTextsAreNoRequest) {
    for (const char* text : {
             "",
             "<invoke name=\"Play\" returntype=\"xml\"><arguments></arguments></invoke>",
             "<invoke name=\"SetGapColor\" returntype=\"xml\"><arguments><string>037</string><string>1</string>"
             "<string>2</string><string>3</string></arguments></invoke>",
             "<invoke name=\"SetGapColor\" returntype=\"xml\"><arguments><string>037</string><string>red</string>"
             "<string>2</string><string>3</string><string>4</string></arguments></invoke>",
             "<invoke name=\"SetGapColor\" returntype=\"xml\"><arguments><string>037</string><string>1</string>"
             "<string>2</string><string>3</string><string>4</string></arguments>",
         })
        EXPECT_FALSE(DecodeMovieRequest(text)) << text;
}

// An address is the two-digit stroke followed by the unpadded segment, so "120" is stroke 12,
// segment 0.
TEST(MovieClips, AddressesNameStrokeAndSegment) {
    EXPECT_EQ(ClipAddress(3, 7), "037");
    EXPECT_EQ(ClipAddress(3, 10), "0310");
    EXPECT_EQ(ClipAddress(12, 0), "120");
    int stroke = -1, segment = -1;
    EXPECT_TRUE(ParseClipAddress("0310", stroke, segment));
    EXPECT_EQ(stroke, 3);
    EXPECT_EQ(segment, 10);
    // The fixed clips fail because a four-character address never has '0' as its third character.
    // "0311" names segment 11, one past the last, and the rest have a wrong length or a non-digit.
    for (const char* other : {"1001", "1003", "01", "0311", "03x", "03100", ""})
        EXPECT_FALSE(ParseClipAddress(other, stroke, segment)) << other;
}

TEST(MovieClips, RequestsColourTheirClipOnly) {
    MovieClipColors colors;
    EXPECT_EQ(colors.Segment(0, 0), (MovieColor{0, 0, 0, 255}));
    EXPECT_EQ(colors.Grid(), (MovieColor{204, 204, 204, 255}));
    EXPECT_EQ(colors.Shadow(), (MovieColor{207, 207, 207, 255}));

    colors.Apply({MovieFunction::SetMovieColor, "037", {1, 2, 3, 4}, 0});
    colors.Apply({MovieFunction::SetGapColor, "037", {5, 6, 7, 8}, 0});
    // The timed request sets the grid at once; its 500 ms fade is not played.
    colors.Apply({MovieFunction::SetMovieColorWithTimer, "1001", {9, 9, 9, 0}, 500});
    // "1003" is not a segment address, so this request changes nothing, as the unchanged shadow
    // shows.
    colors.Apply({MovieFunction::SetGapColor, "1003", {1, 1, 1, 1}, 0});  // no gap clip of that name
    colors.Apply({MovieFunction::SetMovieColor, "021", {300, -4, 0, 999}, 0});
    EXPECT_EQ(colors.Segment(3, 7), (MovieColor{1, 2, 3, 4}));
    EXPECT_EQ(colors.Gap(3, 7), (MovieColor{5, 6, 7, 8}));
    EXPECT_EQ(colors.Segment(3, 6), (MovieColor{0, 0, 0, 255}));
    EXPECT_EQ(colors.Grid(), (MovieColor{9, 9, 9, 0}));
    EXPECT_EQ(colors.Shadow(), (MovieColor{207, 207, 207, 255}));
    EXPECT_EQ(colors.Segment(2, 1), (MovieColor{255, 0, 0, 255})) << "channels are kept to 0–255";
    EXPECT_EQ(colors.Segment(200, 1), (MovieColor{0, 0, 0, 255})) << "beyond the clips: untouched";
    colors.Reset();
    EXPECT_EQ(colors.Segment(3, 7), (MovieColor{0, 0, 0, 255}));
}

// The expectations follow the text StrokeMovieText writes for three strokes: size 100, brush 12,
// and for stroke 1 five outline points, ten segments and a tenth gap at (90, 30).
TEST(StrokeMovieReader, ReadsStrokesSegmentsAndGaps) {
    auto movie = ParseStrokeMovie(StrokeMovieText(3));
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->size, 100);
    EXPECT_EQ(movie->brush, 12);
    ASSERT_EQ(movie->strokes.size(), 3u);
    EXPECT_EQ(movie->strokes[1].outline.size(), 5u);
    EXPECT_EQ(movie->strokes[1].segments.size(), 10u);
    EXPECT_EQ(movie->strokes[1].gaps[9].x, 90);
    EXPECT_EQ(movie->strokes[1].gaps[9].y, 30);

    // The smallest movie: the header, size and brush, the two fixed clips and zero strokes. It
    // reads as a movie with no strokes.
    auto blank = ParseStrokeMovie("SZT-STROKE-MOVIE 1\nsize 1024\nbrush 200\nclip 1001 grid\nclip 1003 shadow\nstrokes 0\nend\n");
    ASSERT_TRUE(blank);
    EXPECT_TRUE(blank->strokes.empty());
}

TEST(StrokeMovieReader, RejectsDamage) {
    const std::string good = StrokeMovieText(2);
    // Only the first occurrence is swapped, so each case damages the good text in a single place.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    // The cases include another file type, an empty text, a text cut in half, stroke, segment and
    // gap numbers out of sequence, a count too large for an int and a size of zero.
    const std::pair<std::string, std::string> cases[] = {
        {"wrong magic", replaced("SZT-STROKE-MOVIE 1", "SZT-STROKE-MOVIE 2")},
        {"Flash", "FWS\x09\x12\x34"},
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"no end", replaced("end\n", "")},
        {"count differs", replaced("strokes 2", "strokes 3")},
        {"stroke numbers", replaced("stroke 1\n", "stroke 2\n")},
        {"segment numbers", replaced("segment 3 ", "segment 4 ")},
        {"gap numbers", replaced("gap 0 ", "gap 1 ")},
        {"eleven segments", replaced("gap 0 ", "segment 10 1 1\ngap 0 ")},
        {"outline", replaced("outline M 10 10", "outline X 10 10")},
        {"outline numbers", replaced("outline M 10 10", "outline M 10 ten")},
        {"point", replaced("gap 2 34 15", "gap 2 34")},
        {"huge count", replaced("strokes 2", "strokes 99999999999")},
        {"zero size", replaced("size 100", "size 0")},
    };
    for (const auto& [name, text] : cases) EXPECT_FALSE(ParseStrokeMovie(text)) << name;
}

TEST(HeadlessMovieHost, RecordsLoadsAndRequestsAndShowsNothingForADamagedFile) {
    // The folder name carries the process id, so runs in parallel processes write separate files.
    const std::string folder = std::filesystem::temp_directory_path() / ("szt-movie-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/good.swf") << StrokeMovieText(1);
    std::ofstream(folder + "/bad.swf") << StrokeMovieText(1).substr(0, 200);
    int64_t now = 0;
    // The host reads its time from this clock, so setting `now` stamps the calls made afterwards.
    HeadlessMovieHost host([&] { return now; });

    host.LoadMovie(0, folder + "/good.swf");
    ASSERT_TRUE(host.Movie());
    now = 50;
    host.CallFunction(EncodeMovieRequest({MovieFunction::SetMovieColor, "005", {0, 139, 139, 255}, 0}));
    // This is not one of the three requests: it is recorded as a call without a request and
    // changes no colour.
    host.CallFunction("<invoke name=\"Rewind\"/>");
    EXPECT_EQ(host.Colors().Segment(0, 5), (MovieColor{0, 139, 139, 255}));
    // There is one entry per load and per call, in order: the load, the colour request, the
    // rewind.
    ASSERT_EQ(host.calls.size(), 3u);
    EXPECT_EQ(host.calls[0].loadPath, folder + "/good.swf");
    EXPECT_EQ(host.calls[1].at, 50);
    EXPECT_EQ(host.calls[1].request->address, "005");
    EXPECT_FALSE(host.calls[2].request);
    EXPECT_EQ(host.Requests().size(), 1u);

    // Both a damaged and a missing file leave the host without a movie. Each load first resets the
    // colours, so segment 5 of stroke 0 is black again.
    for (const char* file : {"/bad.swf", "/missing.swf"}) {
        host.LoadMovie(0, folder + file);
        EXPECT_FALSE(host.Movie()) << file;
        EXPECT_EQ(host.Colors().Segment(0, 5), (MovieColor{0, 0, 0, 255})) << "a load starts from the initial colours";
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace szt
