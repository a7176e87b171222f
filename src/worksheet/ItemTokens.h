#pragma once
/// Cutting worksheet texts into items.
///
///   BuildTokenList(gbk("春天 来了。\n12"), is, marks)
///   // {"春", "天", "&", "来", "了", "。", "#", "十", "二"}
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "worksheet/ItemPredicates.h"

namespace szt {

/// SplitTokens of the annotation, as pieces: every character with a record, every
/// punctuation mark and every MaskChar starts a piece (what follows it up to the next such
/// item stays attached); the trimmed pieces that are not empty, in order.
std::vector<std::string> SplitItemTokens(std::string_view text, const ItemPredicates& is,
                                         const std::vector<std::string>& punctuationMarks);

/// The character list of a lesson text without pinyin, with the item rules of the pinyin
/// annotation (LessonItems.h): line breaks and tabs become "#", blanks "&", numbers the
/// characters they are read as, every character, mark and Latin word an item of its own.
/// None when the text is empty, which the caller reports ("请先导入文本！").
std::optional<std::vector<std::string>> BuildTokenList(std::string_view lessonText, const ItemPredicates& is,
                                                       const std::vector<std::string>& punctuationMarks);

}  // namespace szt
