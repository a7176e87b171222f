/*
 * Checks that the segmenter, fed 50 silent frames, 25 loud sine frames and then silence, stays
 * quiet until speech, returns one utterance on exactly the 30th quiet frame, leaves speech, and
 * keeps part of the silence before the start.
 */
#include "platform/audio/SpeechSegmenter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace szt {
namespace {

TEST(SpeechSegmenterTest, AnUtteranceEndsAfterQuietAndKeepsItsStart) {
    SpeechSegmenter seg;
    std::vector<int16_t> quiet(SpeechSegmenter::kFrame, 0), loud(SpeechSegmenter::kFrame);
    // A sine of amplitude 8000 stepping 0.3 radians per sample makes every frame loud.
    for (size_t i = 0; i < loud.size(); ++i) loud[i] = static_cast<int16_t>(8000 * std::sin(i * 0.3));
    // Silent frames never complete an utterance.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(seg.Feed(quiet.data()));
    for (int i = 0; i < 25; ++i) EXPECT_FALSE(seg.Feed(loud.data()));
    EXPECT_TRUE(seg.InSpeech());
    std::optional<std::vector<int16_t>> got;
    int quietFrames = 0;
    // The cap of 100 frames makes a segmenter that never ends the utterance fail the test instead
    // of looping forever.
    while (!got && quietFrames < 100) {
        got = seg.Feed(quiet.data());
        ++quietFrames;
    }
    ASSERT_TRUE(got);
    // Thirty quiet frames are 0.6 s at 20 ms each, the end rule the segmenter states.
    EXPECT_EQ(quietFrames, 30);
    // 12 quiet frames before the start, the 25 loud ones and the 30 quiet ones after.
    EXPECT_EQ(got->size(), (12u + 25u + 30u) * SpeechSegmenter::kFrame);
    EXPECT_FALSE(seg.InSpeech());
}

}  // namespace
}  // namespace szt
