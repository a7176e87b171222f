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
    static constexpr int32_t kAbsent = -2;

    /// One key of the table: a word or a prefix, as a span of the arena. The table is open
    /// addressing over one array, so building it allocates a handful of times and dropping
    /// it is one free: the dictionary's quarter of a million keys made a node-based map the
    /// largest part of loading the lists and of ending the program.
    struct Slot {
        uint32_t offset = 0;
        uint32_t length = 0;  ///< 0: the slot is free (no key is empty)
        uint32_t hash = 0;
        int32_t value = kAbsent;
    };
    static uint32_t Hash(std::string_view key);
    /// The value of `key`: a first word index, kPrefixOnly, or kAbsent.
    int32_t Lookup(std::string_view key) const;
    /// The slot of `key`, newly taken (value kAbsent) when the key was not there yet.
    Slot& Insert(std::string_view key, uint32_t offset);
    void Grow();

    std::string arena_;         ///< all words, back to back
    std::vector<Slot> slots_;   ///< word or prefix → first word index; a power of two long
    size_t used_ = 0;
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
        const int32_t first = Lookup(text.substr(pos, end - pos));
        if (first == kAbsent) return;
        for (int32_t i = first; i >= 0; i = nextSame_[static_cast<size_t>(i)]) onWord(static_cast<size_t>(i));
    }
}

}  // namespace szt
