#pragma once
/// Example words of the copybooks and their syllables, and stroke counts.
///
///   ExampleWords words(app.Lists);
///   SplitWordSyllables(gbk("chūn tiān"));           // {"chūn", "tiān"}
///   words.ChooseExampleWord(gbk("绦"), gbk("tāo"), words.TwoCharacterWords(lesson));
///   // "丝绦" when the lesson has it
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/ReferenceLists.h"

namespace szt {

class ExampleWords {
public:
    /// Reads the practice words and the dictionary words of `lists`, which must outlive this
    /// object and stay unchanged.
    explicit ExampleWords(const ReferenceLists& lists);

    /// The dictionary pinyin of a word, syllables separated by blanks; empty when absent.
    std::string GetWordPinyin(std::string_view word) const;
    /// The two-character dictionary words of a text, in order of first appearance.
    std::vector<std::string> TwoCharacterWords(std::string_view text) const;
    /// The two-character example word the copybooks show for a character, the same every
    /// time: the first word of `lessonWords` that has the character, else the first of the
    /// practice words (best for children first), else the most frequent dictionary word.
    /// Words whose syllable at the character's place is `pinyin` are preferred throughout;
    /// only when no word reads the character that way does any word with it serve. Empty
    /// when no two-character word has the character.
    std::string ChooseExampleWord(std::string_view character, std::string_view pinyin,
                                  const std::vector<std::string>& lessonWords) const;

private:
    bool ReadsAs(const std::string& word, std::string_view character, std::string_view pinyin) const;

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
