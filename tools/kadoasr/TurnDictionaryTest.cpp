#include "TurnDictionary.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SpeechSegmenter.h"

namespace szt::kadoasr {
namespace {

TEST(TurnDictionaryTest, SentenceLinesBecomeOneGrammarWordEach) {
    const std::string dict =
        "0        [silB]        silB\r\n"
        "1        [silE]        silE\r\n"
        "2        [How are you?]        HH AW AA R Y UW\r\n"
        "2        [I'm [very] well.]        AY M V EH R IY W EH L\r\n"
        "2        [im fine]        im F AY N\r\n"       // a word the list lacked: its letters
        "not a dictionary line\r\n";
    const auto entries = ParseTurnDictionary(dict);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, "How are you?");
    EXPECT_EQ(entries[1].text, "I'm [very] well.") << "brackets inside the sentence stay";
    EXPECT_EQ(entries[1].phones, "AY M V EH R IY W EH L");

    const TurnGrammar g = MakeTurnGrammar(entries);
    EXPECT_EQ(g.jsgf, "#JSGF V1.0;\ngrammar turn;\npublic <sentence> = s0 | s1;\n");
    EXPECT_EQ(g.dictionary, "s0 HH AW AA R Y UW\ns1 AY M V EH R IY W EH L\n");
    EXPECT_EQ(g.skipped, std::vector<size_t>{2});
    EXPECT_TRUE(MakeTurnGrammar({}).jsgf.empty());

    EXPECT_EQ(EntryOfWord("s1", 3), 1);
    for (const char* word : {"s3", "s", "x1", "s1a", "<sil>"}) EXPECT_EQ(EntryOfWord(word, 3), -1) << word;
}

TEST(SpeechSegmenterTest, AnUtteranceEndsAfterQuietAndKeepsItsStart) {
    SpeechSegmenter seg;
    std::vector<int16_t> quiet(SpeechSegmenter::kFrame, 0), loud(SpeechSegmenter::kFrame);
    for (size_t i = 0; i < loud.size(); ++i) loud[i] = static_cast<int16_t>(8000 * std::sin(i * 0.3));
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(seg.Feed(quiet.data()));
    for (int i = 0; i < 25; ++i) EXPECT_FALSE(seg.Feed(loud.data()));
    EXPECT_TRUE(seg.InSpeech());
    std::optional<std::vector<int16_t>> got;
    int quietFrames = 0;
    while (!got && quietFrames < 100) {
        got = seg.Feed(quiet.data());
        ++quietFrames;
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(quietFrames, 30);
    // 12 quiet frames before the start, the 25 loud ones and the 30 quiet ones after.
    EXPECT_EQ(got->size(), (12u + 25u + 30u) * SpeechSegmenter::kFrame);
    EXPECT_FALSE(seg.InSpeech());
}

}  // namespace
}  // namespace szt::kadoasr
