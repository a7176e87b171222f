#pragma once
/// Pinyin annotation of a lesson: the text cut into items (characters, punctuation marks,
/// "#" for a line break, "&" for a blank) and one pinyin per item, the pinyin of a
/// dictionary word where the character belongs to one, otherwise every reading of the
/// character joined by "*".
///
///   auto items = SplitItems(gbk("银行\n行"), sources);       // 银 行 # 行
///   auto pinyin = PinyinOfItems(*items, sources, nullptr);   // yín háng # xíng*háng
///   AnnotatedList(*items, pinyin);                           // "银(yín)\n行(háng)\n#(#)\n行(xíng*háng)\n"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/NumberReading.h"
#include "text/PinyinSources.h"

namespace szt {

/// The item list of a lesson text (see LessonItems.h); none when the text is empty (the
/// caller warns). `numberReadings` (may be null) receives, index by index, the reading of
/// each numeral a number was read as, and an empty text for every other item.
std::optional<std::vector<std::string>> SplitItems(std::string_view lessonText, const PinyinSources& sources,
                                                   std::vector<std::string>* numberReadings = nullptr,
                                                   NumberStyle numbers = NumberStyle::AsRead);

/// `text` with every record character, every punctuation mark and every MaskChar put at
/// the start of a line of its own; the rest of a run stays attached to what precedes it.
std::string SplitTokens(std::string_view text, const std::vector<std::string>& charInfoLines,
                        const std::vector<std::string>& punctuationMarks, const RecordIndex* records = nullptr);

/// The pinyin list of an item list. Each run of characters with records is read by the
/// word pass and the record pass (words never reach across another item); when a run gives
/// another number of syllables, each of its characters gets all its readings instead.
/// Marks, "#", "&" and 〓 are their own pinyin; Latin words and characters without a record
/// get none. `numberReadings` (may be null, as SplitItems gives them) settle the numerals
/// of numbers. `progress` (may be null) receives the progress notices.
std::vector<std::string> PinyinOfItems(const std::vector<std::string>& items, const PinyinSources& sources,
                                       const NoticeSink* progress,
                                       const std::vector<std::string>* numberReadings = nullptr);

/// The annotated list of a whole lesson: AnnotatedList of its items and their pinyin, made
/// piece by piece (pieces of about `pieceBytes`, cut at single line breaks between two
/// characters, where the items cannot reach across), so a long lesson never holds an item
/// list of its own length. None when the text is empty.
std::optional<std::string> AnnotateLessonText(std::string_view lessonText, const PinyinSources& sources,
                                              size_t pieceBytes = size_t{1} << 18);

/// Line 1 of the character's record (readings separated by blanks); empty without a record.
std::string GetReadings(const std::vector<std::string>& charInfoLines, std::string_view character);

/// The annotated list: for each index, item + "(" + pinyin + ")\n".
std::string AnnotatedList(const std::vector<std::string>& items, const std::vector<std::string>& pinyins);

/// True when `text` holds "*" after its first byte: a polyphone not settled yet.
bool HasUnsettledPolyphone(std::string_view text);

/// Splits at line breaks, trims every line and keeps the non-empty ones.
std::vector<std::string> TrimmedLines(std::string_view text);

}  // namespace szt
