#pragma once
/// Settling readings in the annotated list as the teacher sees it (one item per line,
/// item + "(" + pinyin + ")"), and where an item stands in its lesson.
///
///   AnnotatedItems a = ReadAnnotatedItems(pane);                 // every reading kept
///   auto s = suggester.SuggestAt(a.items, a.pinyins, 3);          // item 3 is 行(xíng*háng)
///   pane = SettleAnnotatedLine(pane, a.lines[3], s.reading);      // line becomes 行(háng)
///   pane = AcceptSuggestions(pane, suggester);                    // no "*" left
///   ItemContext c = SentenceAround(a.items, 3);                   // the sentence, 行 marked
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/ReadingSuggester.h"

namespace szt {

/// One line of the annotated list that names an item, and where it sits in the text.
struct AnnotatedLine {
    std::string item;    ///< trimmed
    std::string pinyin;  ///< as written, "*"-joined readings kept
    size_t line = 0;     ///< the line (from 0)
    size_t start = 0;    ///< byte offset of the line
    size_t length = 0;   ///< bytes of the line without its "\n"
};
std::vector<AnnotatedLine> ReadAnnotatedLines(std::string_view annotatedList);

/// True for an item that ends a sentence: 。！？；… and their ASCII forms, or a line break ("#").
bool EndsSentence(std::string_view item);

/// The annotated list read with every reading kept. Lines without "(" after their first
/// byte are not items (the same lines the export skips).
struct AnnotatedItems {
    std::vector<std::string> items;    ///< the item of each line, trimmed
    std::vector<std::string> pinyins;  ///< its pinyin as written, "*"-joined readings kept
    std::vector<size_t> lines;         ///< the line (from 0) of the text each item came from
};
AnnotatedItems ReadAnnotatedItems(std::string_view annotatedList);

/// Unsettled items of the annotated list.
size_t CountUnsettled(std::string_view annotatedList);

/// The annotated list with line `line` (from 0) rewritten as item + "(" + reading + ")".
/// Unchanged when that line is not an item or does not offer `reading`.
std::string SettleAnnotatedLine(std::string_view annotatedList, size_t line, std::string_view reading);

/// The annotated list with every unsettled item settled by its suggestion; `settled` (may be
/// null) receives how many were.
std::string AcceptSuggestions(std::string_view annotatedList, const ReadingSuggester& suggester,
                              size_t* settled = nullptr);

/// An item and the text around it, taken from the item list ("#" ends a line and "&" is a
/// blank in the lesson, so they show as nothing and as " ").
struct ItemContext {
    std::string before, item, after;
};

/// Up to `characters` items either side, not crossing a line break.
ItemContext ContextAround(const std::vector<std::string>& items, size_t index, size_t characters);

/// The item's sentence: from after the previous end of sentence (。！？；… or a line break)
/// to the next one, that mark included.
ItemContext SentenceAround(const std::vector<std::string>& items, size_t index);

/// Where an item stands in the lesson: line and character, both from 1 (items counted).
struct ItemPlace {
    size_t line = 1, column = 1;
};
ItemPlace PlaceOf(const std::vector<std::string>& items, size_t index);

}  // namespace szt
