/*
 * Parses the GBK annotated list into items, their pinyins and the list line of each item, then
 * asks the suggester which items are still unsettled. For each one it writes the list line, the
 * item's place in the lesson, up to four characters of context either side with the item in
 * brackets, the item with its readings, and the suggested reading. Everything is converted to
 * UTF-8 at the point of writing.
 */
#include "cli/UnsettledReport.h"

#include "text/Encoding.h"
#include "text/ReadingSettlement.h"

namespace szt {
namespace {

/// Characters of context shown either side of an item.
constexpr size_t kContextCharacters = 4;

}  // namespace

void ReportUnsettled(std::ostream& err, std::string_view annotatedList, const ReadingSuggester& suggester,
                     std::string_view indent) {
    const AnnotatedItems a = ReadAnnotatedItems(annotatedList);
    for (const ReadingSuggestion& s : suggester.Suggest(a.items, a.pinyins)) {
        const ItemPlace place = PlaceOf(a.items, s.index);
        const ItemContext context = ContextAround(a.items, s.index, kContextCharacters);
        err << indent << "line " << a.lines[s.index] + 1 << ", lesson " << place.line << ":" << place.column << ": "
            << GbkToUtf8(context.before + "[" + context.item + "]" + context.after) << "  "
            << GbkToUtf8(a.items[s.index] + "(" + a.pinyins[s.index] + ")") << " → " << GbkToUtf8(s.reading) << "\n";
    }
}

}  // namespace szt
