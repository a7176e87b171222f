#pragma once
/// The two replacement passes that turn characters into pinyin.
///
/// The rule reads as one replace pass over the whole text per dictionary word (each word by
/// " " + its pinyin, words in list order), then one per character record (the character by
/// " " + its readings joined by "*"). Words go first so that a character inside a word gets
/// the word's syllable. Done literally that is 120,000 passes over the text; these functions
/// give the same bytes in one scan each. When the data could make a later pass match inside
/// text an earlier pass inserted (a pinyin holding a character of some word, a record that is
/// not one two-byte character), they fall back to the literal passes.
///
///   ReplaceWordsByPinyin(gbk("银行"), words, pinyins, nullptr);   // " yín háng"
///   ReplaceCharactersByReadings(gbk("行"), charInfoLines);         // " xíng*háng"
#include <string>
#include <string_view>
#include <vector>

#include "text/PhraseIndex.h"
#include "text/RecordIndex.h"

namespace szt {

/// Collapses runs of five, four, three and two blanks to one, in that order, as one replace
/// pass each.
std::string CollapseBlanks(std::string text);

/// A record's readings as they are inserted: blanks collapsed, then every blank made "*".
std::string JoinedReadings(std::string_view readingsLine);

/// Every dictionary word replaced by " " + its pinyin (blanks collapsed). `index` may be null
/// or stale; then one is built for the call.
std::string ReplaceWordsByPinyin(std::string_view text, const std::vector<std::string>& words,
                                 const std::vector<std::string>& pinyins, const PhraseIndex* index);

/// Every record's character replaced by " " + JoinedReadings of its readings line. `index`
/// may be null or describe another list; then one is built for the call.
std::string ReplaceCharactersByReadings(std::string_view text, const std::vector<std::string>& charInfoLines,
                                        const RecordIndex* index = nullptr);

/// Puts a line break before every record character; a character with k records gets k.
std::string BreakBeforeRecordCharacters(std::string_view text, const std::vector<std::string>& charInfoLines,
                                        const RecordIndex* index = nullptr);

}  // namespace szt
