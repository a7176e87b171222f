/*
 * Checks the exact request text sent to a recording movie host for segment, timed segment and gap
 * colouring. It also checks the size and order of a full stroke-colour reset, and that stroke
 * counts come from the stroke-name file read only once. The expectations spell out whole invoke
 * strings, so any change in how requests are encoded fails here.
 */
#include "study/CardMovieCalls.h"

#include <gtest/gtest.h>

#include "platform/headless/RecordingMovieHost.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

TEST(CardMovieCallsTest, RequestsAreTheMoviesOwnText) {
    RecordingMovieHost host;
    // ClipAddress(3, 7) becomes "037": the stroke in two digits, then the segment number as it is.
    ColorStrokeSegment(host, ClipAddress(3, 7), {128, 0, 0, 255});
    // With an interval the timed function is sent, and 30 comes ahead of the four colour parts;
    // ClipAddress(3, 10) gives "0310".
    ColorStrokeSegment(host, ClipAddress(3, 10), {1, 2, 3, 4}, 30);
    ColorGapSegment(host, "1003", {207, 207, 207, 255});
    EXPECT_EQ(host.calls, (std::vector<std::string>{
                              R"(<invoke name="SetMovieColor" returntype="xml"><arguments><string>037</string>)"
                              R"(<string>128</string><string>0</string><string>0</string><string>255</string>)"
                              R"(</arguments></invoke>)",
                              R"(<invoke name="SetMovieColorWithTimer" returntype="xml"><arguments><string>0310</string>)"
                              R"(<string>30</string><string>1</string><string>2</string><string>3</string>)"
                              R"(<string>4</string></arguments></invoke>)",
                              R"(<invoke name="SetGapColor" returntype="xml"><arguments><string>1003</string>)"
                              R"(<string>207</string><string>207</string><string>207</string><string>255</string>)"
                              R"(</arguments></invoke>)"}));
}

TEST(CardMovieCallsTest, AResetCoversStrokes00To20WhateverTheCharacter) {
    RecordingMovieHost host;
    ResetStrokeColors(host, ResetStyle::Clear);
    // 21 strokes times 10 segments times a segment and a gap request gives 420. The first two
    // requests are the segment and gap on 000, and the last is on 209, stroke 20 segment 9.
    ASSERT_EQ(host.calls.size(), 420u);
    EXPECT_NE(host.calls[0].find("SetMovieColor\" returntype=\"xml\"><arguments><string>000</string><string>204"),
              std::string::npos);
    EXPECT_NE(host.calls[1].find("SetGapColor\" returntype=\"xml\"><arguments><string>000</string><string>255"),
              std::string::npos);
    EXPECT_NE(host.calls[419].find("<string>209</string>"), std::string::npos);
}

TEST(CardMovieCallsTest, StrokeCountsComeFromTheNamesStoreReadOnce) {
    FixtureFolder f;
    // Lines alternate between a character and its names line; the run of blanks between two names
    // still yields five names.
    f.WriteLines("AppData/Common/HanZiBiHuaName.data", {"永", "点  横折钩    竖钩 撇 捺", "三", "横 横 横"});
    StrokeCountStore counts(f.Abs("AppData/Common/HanZiBiHuaName.data"));
    EXPECT_EQ(counts.GetStrokeCount(gbk(" 永 ")), 5);
    // The file is emptied after the first lookup, so finding three strokes afterwards shows the
    // contents were kept from that one read.
    f.WriteLines("AppData/Common/HanZiBiHuaName.data", {});
    EXPECT_EQ(counts.GetStrokeCount(gbk("三")), 3);
    EXPECT_EQ(counts.GetStrokeCount(gbk("夏")), 0);
    EXPECT_EQ(StrokeCountStore(f.Abs("missing.data")).GetStrokeCount(gbk("永")), 0);
}

}  // namespace
}  // namespace szt
