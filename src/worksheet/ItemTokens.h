#pragma once
/// Cutting worksheet texts into items.
///
///   BuildTokenList(gbk("春天 来了。\n3"), is, marks)
///   // {"春", "天", "&", "来", "了", "。", "#", "三"}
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
/// annotation: line breaks and tabs become "#", blanks "&", digits Chinese numerals, every
/// punctuation mark, "#" and "&" an item of its own. Empty when the text has no content,
/// which the caller reports ("请先导入文本！").
std::optional<std::vector<std::string>> BuildTokenList(std::string_view lessonText, const ItemPredicates& is,
                                                       const std::vector<std::string>& punctuationMarks);

}  // namespace szt
