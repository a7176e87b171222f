#include "text/PhraseIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "text/GbkChars.h"
#include "text/Mask.h"

namespace szt {
namespace {

/// Words over a small alphabet of two-byte characters and the mask character, so that
/// words share prefixes, repeat and overlap in the texts.
struct Corpus {
    std::vector<std::string> alphabet;
    std::mt19937 rng{11};

    Corpus() {
        for (unsigned char lead = 0xB0; lead < 0xB3; ++lead)
            for (unsigned char trail = 0xA1; trail < 0xA4; ++trail) alphabet.push_back({char(lead), char(trail)});
        alphabet.push_back(std::string(MaskChar));
    }
    std::string Text(size_t characters) {
        std::string t;
        for (size_t k = 0; k < characters; ++k) t += alphabet[rng() % alphabet.size()];
        return t;
    }
};

/// Every word that starts at `pos`, shortest first, ties in list order: the rule the index
/// must give.
std::vector<size_t> WordsAt(const std::vector<std::string>& words, const std::string& text, size_t pos) {
    std::vector<size_t> found;
    for (size_t i = 0; i < words.size(); ++i)
        if (!words[i].empty() && text.compare(pos, words[i].size(), words[i]) == 0) found.push_back(i);
    std::stable_sort(found.begin(), found.end(), [&](size_t a, size_t b) { return words[a].size() < words[b].size(); });
    return found;
}

TEST(PhraseIndex, FindsExactlyTheWordsOfATextWhenItsTableHasGrown) {
    Corpus corpus;
    std::vector<std::string> words;
    // Long words with many prefixes: far more keys than the table first holds for 600 words.
    for (int i = 0; i < 600; ++i) words.push_back(corpus.Text(2 + corpus.rng() % 24));
    for (int i = 0; i < 100; ++i) words.push_back(words[corpus.rng() % words.size()]);  // repeats
    words.push_back("");
    PhraseIndex index;
    index.Build(words);
    EXPECT_EQ(index.WordCount(), words.size());
    for (int round = 0; round < 40; ++round) {
        // Texts made of pieces of words, so that most positions start some word.
        std::string text;
        while (text.size() < 200) {
            const std::string& w = words[corpus.rng() % words.size()];
            text += w.substr(0, 2 * (corpus.rng() % (w.size() / 2 + 1))) + corpus.Text(corpus.rng() % 3);
        }
        std::vector<size_t> expected;
        for (size_t pos = 0; pos < text.size(); pos += GbkCharLength(text, pos)) {
            const std::vector<size_t> at = WordsAt(words, text, pos);
            std::vector<size_t> got;
            index.ForEachWordAt(text, pos, [&](size_t i) { got.push_back(i); });
            ASSERT_EQ(got, at) << "round " << round << ", byte " << pos;
            expected.insert(expected.end(), at.begin(), at.end());
        }
        for (size_t i = 0; i < words.size(); ++i)
            if (words[i].find(MaskChar) != std::string::npos) expected.push_back(i);
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        ASSERT_EQ(index.Candidates(text), expected) << "round " << round;
    }
}

TEST(PhraseIndex, AnEmptyOrRebuiltIndexFindsNothingStale) {
    PhraseIndex index;
    std::string text = "\xB0\xA1\xB0\xA2";
    EXPECT_TRUE(index.Candidates(text).empty());
    index.Build({"\xB0\xA1\xB0\xA2"});
    EXPECT_EQ(index.Candidates(text), std::vector<size_t>{0});
    index.Build({"\xB0\xA3"});
    EXPECT_TRUE(index.Candidates(text).empty());
    EXPECT_EQ(index.WordCount(), 1u);
}

}  // namespace
}  // namespace szt
