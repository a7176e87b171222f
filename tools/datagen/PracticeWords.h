#pragma once
/// Words for children: the practice word list (HanZiSelectedCiZu.data), one example word per
/// character reading (HanZiBasicCiZu.data) and word chains (HanZiJieLong2/4.data).
#include <string>
#include <utility>
#include <vector>

#include "CharacterTable.h"
#include "TextSources.h"
#include "WordDictionary.h"

namespace szt::datagen {

struct PracticeWord {
    std::string word;
    double score = 0;
};

/// Two-, three- and four-character dictionary words made only of level-one characters, without
/// names, places, organisations or excluded vocabulary, best for a child first: frequent words,
/// words of school word lists and idioms rise, words with late-taught characters sink.
std::vector<PracticeWord> SelectPracticeWords(const TextSources& sources, const CharacterTable& characters,
                                              const WordDictionary& dictionary);

/// Pairs (character, word): for every reading of every character the best two-character word
/// that reads the character that way, falling back to longer words and then to any dictionary
/// word. The first pair of a character belongs to its most common reading.
std::vector<std::pair<std::string, std::string>> SelectBasicWords(const CharacterTable& characters,
                                                                  const WordDictionary& dictionary,
                                                                  const std::vector<PracticeWord>& practice);

/// Runs of words where each word begins with the last character of the one before, every run
/// followed by a "***" line. Words are taken from `words` (best first), each at most once.
std::vector<std::string> BuildWordChains(const std::vector<std::string>& words, size_t minRun, size_t maxRun,
                                         size_t maxRuns);

}  // namespace szt::datagen
