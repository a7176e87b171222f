#pragma once
/// Example words of the copybooks and their syllables, and stroke counts.
///
///   ExampleWords words(app.Lists);
///   words.GetExampleWord(gbk("春"), gbk("chūn"));   // "春天" when a basic pair has it
///   SplitWordSyllables(gbk("chūn tiān"));           // {"chūn", "tiān"}
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/ReferenceLists.h"

namespace szt {

class ExampleWords {
public:
    /// Reads the basic word pairs and the dictionary words of `lists`, which must outlive
    /// this object and stay unchanged.
    explicit ExampleWords(const ReferenceLists& lists);

    /// The dictionary pinyin of a word, syllables separated by blanks; empty when absent.
    std::string GetWordPinyin(std::string_view word) const;
    /// The first basic word of the character (with an empty pinyin), or the first whose
    /// pinyin contains `pinyin`; empty when none.
    std::string GetExampleWord(std::string_view character, std::string_view pinyin) const;
    /// A random dictionary word of exactly `byteLength` bytes holding the character; empty
    /// when there is none.
    std::string PickRandomWord(std::string_view character, size_t byteLength) const;

private:
    const ReferenceLists& lists_;
    std::unordered_map<std::string_view, size_t> firstIndex_;
};

struct WordSyllables {
    std::string first;
    std::string second;
};

/// The first and second syllable of a two-syllable word pinyin.
WordSyllables SplitWordSyllables(std::string_view wordPinyin);

/// Stroke counts from the stroke name file: a character line, then its stroke names
/// separated by blanks.
class StrokeCounts {
public:
    StrokeCounts() = default;
    explicit StrokeCounts(const std::vector<std::string>& strokeNameLines);
    /// Reads the file; a missing file gives no counts.
    static StrokeCounts Load(const std::string& path);
    /// The number of stroke names of the character; 0 when it is not listed.
    int GetStrokeCount(std::string_view character) const;

private:
    std::unordered_map<std::string, int> counts_;
};

}  // namespace szt
