#pragma once
/// A lesson text cut into the items a sheet prints, one cell each:
///
/// - "#" for a line break or tab (a run of breaks gives one, a run of five or more two),
///   "&" for a blank (runs of blanks collapse as the pinyin rules collapse them);
/// - a number as the characters it is read as (NumberReading: 12 gives 十 and 二), each
///   with its reading;
/// - a punctuation mark of the list, or a bracket or quote mark (BracketMarks), the longest
///   that matches;
/// - a run of Latin letters (NBA, T-shirt, don't), ASCII or full-width, as one item;
/// - every other character on its own, so that nothing glues to a neighbour and takes its
///   cell or its reading.
///
///   ForEachLessonItem(gbk("〔唐〕王维\n打NBA"), marks, NumberStyle::AsRead, f);
///   // 〔 唐 〕 王 维 # 打 NBA, each with the bytes of the lesson it stands for
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/NumberReading.h"

namespace szt {

/// Every bracket and quote mark of Chinese and ASCII text, GBK: （）〔〕［］【】〈〉《》「」『』“”‘’
/// ()[]{}<>"' — punctuation whether or not the punctuation list names them.
const std::vector<std::string>& BracketMarks();

/// The punctuation list with the bracket marks it lacks.
std::vector<std::string> ItemMarks(const std::vector<std::string>& punctuationMarks);

struct LessonItem {
    std::string_view text;     ///< GBK
    size_t from = 0, to = 0;   ///< the bytes of the lesson it stands for
    std::string_view reading;  ///< a number's numeral knows its reading; empty otherwise
    bool latin = false;        ///< a run of Latin letters
};

/// Calls `onItem` for every item of `lesson`, in order. Nothing for an empty lesson.
void ForEachLessonItem(std::string_view lesson, const std::vector<std::string>& punctuationMarks, NumberStyle numbers,
                       const std::function<void(const LessonItem&)>& onItem);

/// True when `item` is a run of Latin letters as ForEachLessonItem cuts them.
bool IsLatinItem(std::string_view item);

}  // namespace szt
