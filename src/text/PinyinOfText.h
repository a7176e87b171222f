#pragma once
/// Pinyin text of a running text: characters and dictionary words replaced by their pinyin,
/// each preceded by a blank; punctuation and other text stay in place.
///
///   PinyinOfText(gbk("银行。"), sources, {});   // "yín háng。"
#include <string>
#include <string_view>

#include "text/PinyinSources.h"

namespace szt {

/// `progress` may be empty.
std::string PinyinOfText(std::string_view text, const PinyinSources& sources, const NoticeSink& progress);

/// 汉字注音: every line of `text`, with line breaks, tabs and blanks (half- and full-width)
/// removed, followed by "\n", its PinyinOfText and "\n". Costs the length of the text: the
/// progress notices, which one call per line would post for every line into a one-entry
/// slot, are posted once for the whole text.
std::string InterlinearPinyin(std::string_view text, const PinyinSources& sources, const NoticeSink& progress);

/// Posts the progress notices of the word pass and the record pass; the values shown are
/// those the one-pass-per-entry rule posts first and last in each pass.
void PostWordProgress(const NoticeSink& progress, size_t wordCount);
void PostRecordProgress(const NoticeSink& progress, size_t charInfoLineCount);

}  // namespace szt
