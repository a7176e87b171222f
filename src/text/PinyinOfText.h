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

/// Posts the progress notices of the word pass and the record pass; the values shown are
/// those the one-pass-per-entry rule posts first and last in each pass.
void PostWordProgress(const NoticeSink& progress, size_t wordCount);
void PostRecordProgress(const NoticeSink& progress, size_t charInfoLineCount);

}  // namespace szt
