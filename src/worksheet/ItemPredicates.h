#pragma once
/// The two tests that decide which image an item's cell gets.
///
/// - known characters: the text, with every character of the character records removed
///   and trimmed, is empty (so "" passes; "#", "&", digits and punctuation do not);
/// - punctuation: the text, with "　" turned into " " and trimmed, is one of the
///   punctuation marks.
///
///   ItemPredicates is(app.Lists);
///   is.KnownCharacters(gbk("春天"));   // true
///   is.Punctuation(gbk("，"));          // true
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "store/ReferenceLists.h"

namespace szt {

class ItemPredicates {
public:
    /// Takes what it needs from the lists, which must outlive it (the token split reads the
    /// character records); later changes of the lists are not seen by the two tests.
    explicit ItemPredicates(const ReferenceLists& lists);
    ItemPredicates(const std::vector<std::string>& charInfoLines, const std::vector<std::string>& punctuationMarks);

    bool KnownCharacters(std::string_view text) const;
    bool Punctuation(std::string_view text) const;
    /// True when `character` (one character) has a character record.
    bool HasRecord(std::string_view character) const { return recordChars_.count(std::string(character)) != 0; }
    const std::vector<std::string>& CharInfoLines() const { return *charInfoLines_; }

private:
    const std::vector<std::string>* charInfoLines_;
    std::unordered_set<std::string> recordChars_;
    /// Record lines that are not one character (never in good data) are removed literally.
    std::vector<std::string> otherRecordKeys_;
    std::unordered_set<std::string> marks_;
};

}  // namespace szt
