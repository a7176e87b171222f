#pragma once
/// An index over the dictionary word list that tells which words can occur in a text, so a
/// scan that tries every word in list order only needs to try those.
///
///   PhraseIndex index;
///   index.Build(words);
///   for (size_t i : index.Candidates(text)) { /* words[i] may occur in text */ }
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace szt {

class PhraseIndex {
public:
    PhraseIndex() = default;
    PhraseIndex(const PhraseIndex&) = delete;
    PhraseIndex& operator=(const PhraseIndex&) = delete;
    PhraseIndex(PhraseIndex&&) = default;
    PhraseIndex& operator=(PhraseIndex&&) = default;

    void Build(const std::vector<std::string>& words);
    size_t WordCount() const { return wordCount_; }

    /// True when no word ends in a lone lead byte (see EndsCleanly).
    bool WordsEndCleanly() const { return wordsEndCleanly_; }
    /// True when the character of key `key` (CharacterKey) occurs in some word.
    bool HasWordCharacter(uint16_t key) const { return wordChars_.test(key); }

    /// Ascending indexes of every word that occurs in `text` at a character boundary, plus
    /// every word that contains the mask character (masking can create those). When a word
    /// holds a single-byte character, masking can join text, so every index is returned.
    std::vector<size_t> Candidates(std::string_view text) const;

    /// Calls `onWord(index)` for every word that starts at byte `pos` of `text`, shortest
    /// first, duplicates in list order.
    template <class F>
    void ForEachWordAt(std::string_view text, size_t pos, F onWord) const;

private:
    static constexpr int32_t kPrefixOnly = -1;
    std::string arena_;                                  ///< all words, back to back
    std::unordered_map<std::string_view, int32_t> map_;  ///< word or prefix → first word index
    std::vector<int32_t> nextSame_;                      ///< next index of the same word, or -1
    std::vector<size_t> maskWords_;
    size_t wordCount_ = 0;
    bool everyWordIsCandidate_ = false;
    bool wordsEndCleanly_ = true;
    std::bitset<65536> wordChars_;
};

}  // namespace szt

#include "text/GbkChars.h"

namespace szt {

template <class F>
void PhraseIndex::ForEachWordAt(std::string_view text, size_t pos, F onWord) const {
    size_t end = pos;
    while (end < text.size()) {
        end += GbkCharLength(text, end);
        auto it = map_.find(text.substr(pos, end - pos));
        if (it == map_.end()) return;
        for (int32_t i = it->second; i >= 0; i = nextSame_[static_cast<size_t>(i)]) onWord(static_cast<size_t>(i));
    }
}

}  // namespace szt
