#pragma once
/// The word dictionary (HanZiCiZu.data): words of two or more Chinese characters with
/// tone-marked pinyin per syllable and an explanation where an open source has one.
#include <string>
#include <unordered_map>
#include <vector>

#include "TextSources.h"

namespace szt::datagen {

inline constexpr const char* kNoExplanation = "暂无解释";

struct DictionaryWord {
    std::string word;         ///< UTF-8
    std::string pinyin;       ///< syllables separated by single spaces, no brackets
    std::string explanation;  ///< kNoExplanation when no source explains the word
    double frequency = 0;     ///< share of running text, 0 when unknown
};

class WordDictionary {
public:
    explicit WordDictionary(const TextSources& sources);

    /// Longest first, then most frequent, then by bytes: the order rows are stored in.
    const std::vector<DictionaryWord>& Words() const { return words_; }
    const DictionaryWord* Find(const std::string& word) const;

private:
    std::vector<DictionaryWord> words_;
    std::unordered_map<std::string, size_t> index_;
};

/// CC-CEDICT numbered pinyin of a word as tone-marked syllables; empty when any syllable is
/// not a pinyin syllable or the count differs from `characters`.
std::vector<std::string> CedictSyllables(const std::string& numbered, size_t characters);

/// One explanation from CC-CEDICT glosses: classifier notes dropped, "trad|simp[pin1]"
/// references reduced to the simplified form, at most `maxGlosses` glosses joined by "; ".
std::string CleanGlosses(const std::vector<std::string>& glosses, size_t maxGlosses = 6);

}  // namespace szt::datagen
