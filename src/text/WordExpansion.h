#pragma once
/// Word expansion (取词): practice words of two, three or four characters for every
/// character of a lesson, preferring words whose other characters are already taught and
/// never repeating or nesting words across the whole list.
///
///   WordPicker picker(wordSource, knownChars);
///   std::vector<std::string> chosen;
///   picker.PickWords(gbk("天"), 2, 1, chosen);   // appends 天地 when the source lists it first
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "text/PinyinSources.h"

namespace szt {

/// The count a word-count combo text stands for: every "次" removed, then its leading
/// decimal number ("3个" → 3, "7" → 7); 0 without one.
int WordCountOf(std::string_view comboText);

class WordPicker {
public:
    WordPicker(const std::vector<std::string>& wordSource, const std::vector<std::string>& knownChars);

    /// Appends to `chosen` up to `count` words of `length` characters that contain
    /// `character`: candidates in source order, sorted by how many bytes are left after the
    /// known characters are removed (selection sort), and each rejected when it contains, or
    /// lies inside, a word already in `chosen`. `chosen` must only grow through this picker.
    void PickWords(std::string_view character, size_t length, int count, std::vector<std::string>& chosen);

private:
    struct Candidate {
        const std::string* word;
        size_t residue;
    };
    std::vector<size_t> CandidatesOf(std::string_view character, size_t byteLength) const;
    size_t ResidueLength(const std::string& word) const;
    bool Clashes(const std::string& word, const std::vector<std::string>& chosen) const;
    void Remember(const std::string& word);

    std::vector<std::string> source_;                  ///< trimmed entries
    const std::vector<std::string>& known_;
    std::vector<bool> knownCode_;                      ///< set when every known entry is one character
    bool knownClean_ = true;
    std::vector<std::vector<size_t>> byCharacter_;     ///< entries made of two-byte characters
    std::vector<size_t> otherEntries_;                 ///< the rest, searched one by one
    std::unordered_set<std::string> chosenSet_;        ///< chosen words made of two-byte characters
    std::unordered_set<std::string> chosenParts_;      ///< their character-aligned substrings
    bool chosenClean_ = true;
};

/// The counts per word length, in the order words are picked for each character.
struct WordCounts {
    int two = 0, three = 0, four = 0;
};

/// The word-selection job: for each character, words of 2, 3 and 4 characters, then the
/// progress notice "正在选词，进度:N%".
void SelectWords(const std::vector<std::string>& characters, const WordCounts& counts, WordPicker& picker,
                 std::vector<std::string>& chosen, const NoticeSink& progress);

}  // namespace szt
