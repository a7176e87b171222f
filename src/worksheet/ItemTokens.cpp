/*
 * Cuts worksheet texts into item lists: one splits an annotation into trimmed pieces using the
 * character records, the other collects lesson items with numbers spelled as read.
 */
#include "worksheet/ItemTokens.h"

#include "text/Annotation.h"
#include "text/GbkSearch.h"
#include "text/LessonItems.h"

namespace szt {

std::vector<std::string> SplitItemTokens(std::string_view text, const ItemPredicates& is,
                                         const std::vector<std::string>& punctuationMarks) {
    return TrimmedLines(SplitTokens(text, is.CharInfoLines(), punctuationMarks));
}

std::optional<std::vector<std::string>> BuildTokenList(std::string_view lessonText, const ItemPredicates&,
                                                       const std::vector<std::string>& punctuationMarks) {
    if (lessonText.empty()) return std::nullopt;
    std::vector<std::string> items;
    // Only each item's text is kept; its source offsets, which BuildMarkFlags uses, are dropped.
    ForEachLessonItem(lessonText, punctuationMarks, NumberStyle::AsRead,
                      [&](const LessonItem& item) { items.emplace_back(item.text); });
    return items;
}

}  // namespace szt
