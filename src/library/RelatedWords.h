#pragma once
/// The related-words page of a character: its basic words and the example words of its
/// components (first section), then the example words of the characters that share its
/// sound component (second section). Each section is a list of character lines and a
/// parallel list of pinyin lines; "#" marks a word boundary.
///
///   RelatedWords r = BuildRelatedWords(gbk("清"), sources);
///   r.first.characters;   // 清 水 # 青 草 ...
///   r.first.pinyins;      // qīng shuǐ # qīng cǎo ...
#include <string>
#include <string_view>
#include <vector>

#include "store/ReferenceLists.h"

namespace szt {

struct RelatedSection {
    std::string wordText;  ///< words joined by "#"
    std::vector<std::string> characters;
    std::vector<std::string> pinyins;
};

enum class RelatedWordsStatus {
    Page,       ///< both sections are ready for the page
    Blank,      ///< no word at all: the blank page is shown
    Mismatch,   ///< a section's characters and pinyin did not line up
};

struct RelatedWords {
    RelatedWordsStatus status = RelatedWordsStatus::Blank;
    std::string relationKey;                 ///< the sound component, or the character itself
    std::vector<std::string> related;        ///< characters sharing it, with records
    std::vector<std::string> otherRelated;   ///< the same without the key and the character
    std::vector<std::string> components;     ///< the character's component keys
    RelatedSection first;
    RelatedSection second;
};

/// The example word of a character: its first basic word; empty when it has none.
std::string FirstBasicWord(const std::vector<std::string>& basicWordPairs, std::string_view character);

/// Relation key and related characters from the relation lines (key line, member line).
void FindRelatedCharacters(const ReferenceLists& lists, std::string_view character, RelatedWords& out);

/// The character lines and pinyin lines of a word text. `sectionBreak` is what "#" becomes
/// on the character side before the split ("\n#\n" or "\n#").
void SplitSection(const ReferenceLists& lists, RelatedSection& section, std::string_view sectionBreak);

/// Runs the whole selection for the character (trimmed).
RelatedWords BuildRelatedWords(const ReferenceLists& lists, std::string_view character);

}  // namespace szt
