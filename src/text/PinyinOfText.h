#pragma once
/// Pinyin text of a running text: characters and dictionary words replaced by their pinyin,
/// each preceded by a blank; punctuation and other text stay in place.
///
///   PinyinOfText(gbk("银行。"), sources, {});   // "yín háng。"
#include <string>
#include <string_view>

#include "text/PinyinSources.h"
#include "text/ReadingSuggester.h"

namespace szt {

/// `progress` may be empty.
std::string PinyinOfText(std::string_view text, const PinyinSources& sources, const NoticeSink& progress);

/// 汉字注音: every line of `text`, with line breaks, tabs and blanks (half- and full-width)
/// removed, followed by "\n", its readings line and "\n". The readings line is the one the
/// sheets print: numbers read as Chinese reads them, each character's settled reading or
/// its suggestion (never "*"-joined choices), 一 and 不 with their tone changes unless
/// `toneChange` is off; each reading after a blank, marks and other text in place.
/// Progress notices are posted once for the whole text.
///
///   InterlinearPinyin(gbk("3月12日"), sources, suggester, {});   // "3月12日\n sān yuè shí èr rì"
std::string InterlinearPinyin(std::string_view text, const PinyinSources& sources, const ReadingSuggester& suggester,
                              const NoticeSink& progress, bool toneChange = true);

/// Posts the progress notices of the word pass and the record pass; the values shown are
/// those the one-pass-per-entry rule posts first and last in each pass.
void PostWordProgress(const NoticeSink& progress, size_t wordCount);
void PostRecordProgress(const NoticeSink& progress, size_t charInfoLineCount);

}  // namespace szt
