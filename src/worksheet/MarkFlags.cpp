#include "worksheet/MarkFlags.h"

#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/LessonItems.h"
#include "text/Mask.h"

namespace szt {
namespace {

void RemoveBreaks(std::string& s) {
    for (const char* c : {"\n", "\t", "\r"}) ReplaceAll(s, c, "");
}

}  // namespace

std::vector<std::string> ReadMarkedItems(std::string_view paneText) {
    std::vector<std::string> items;
    size_t from = 0;
    while (from <= paneText.size()) {
        size_t at = paneText.find('\n', from);
        if (at == std::string_view::npos) at = paneText.size();
        std::string line(paneText.substr(from, at - from));
        RemoveBreaks(line);
        if (line.size() > 1) items.push_back(std::move(line));
        from = at + 1;
    }
    // Selection sort, longest first: the earlier of two equal lengths is taken first.
    for (size_t i = 0; i < items.size(); ++i) {
        size_t longest = i;
        for (size_t j = i + 1; j < items.size(); ++j)
            if (items[j].size() > items[longest].size()) longest = j;
        if (longest != i) {
            std::string picked = std::move(items[longest]);
            items.erase(items.begin() + static_cast<long>(longest));
            items.insert(items.begin() + static_cast<long>(i), std::move(picked));
        }
    }
    return items;
}

std::vector<std::string> BuildMarkFlags(std::string_view lessonText, const std::vector<std::string>& markedItems,
                                        const ItemPredicates& is, const std::vector<std::string>& punctuationMarks) {
    // Nothing marked leaves the flags empty, so every known character becomes a blank; flags
    // built from an unmarked text would blank none.
    if (markedItems.empty()) return {};
    // Marked words are found in the text with its lines joined, longest first, each
    // occurrence taken once; what they cover is kept as bytes of the lesson itself.
    std::string joined;
    std::vector<size_t> origin;
    joined.reserve(lessonText.size());
    origin.reserve(lessonText.size());
    for (size_t pos = 0; pos < lessonText.size(); ++pos) {
        const char c = lessonText[pos];
        if (c == '\n' || c == '\t' || c == '\r') continue;
        joined += c;
        origin.push_back(pos);
    }
    std::vector<uint8_t> covered(lessonText.size(), 0);
    for (const auto& item : markedItems) {
        for (size_t at = Find(joined, item); at != npos; at = Find(joined, item, at + item.size())) {
            for (size_t k = at; k < at + item.size(); ++k) {
                covered[origin[k]] = 1;
                joined[k] = '\x01';  // taken: no shorter word matches here again
            }
        }
    }
    // The flags follow the items the sheets print, cut from the lesson itself, so a line
    // break, a Latin word or a bracket can no longer move a blank onto another character: a
    // character is marked when the bytes it stands for were covered (a number's numerals by
    // the number's digits).
    std::vector<std::string> flags;
    ForEachLessonItem(lessonText, punctuationMarks, NumberStyle::AsRead, [&](const LessonItem& item) {
        if (!is.KnownCharacters(item.text)) return;
        bool marked = false;
        for (size_t k = item.from; k < item.to && !marked; ++k) marked = covered[k] != 0;
        flags.emplace_back(marked ? MaskChar : item.text);
    });
    return flags;
}

bool IsBlankCell(const std::vector<std::string>& markFlags, int knownIndex) {
    if (markFlags.empty() || knownIndex < 0 || static_cast<size_t>(knownIndex) >= markFlags.size()) return true;
    return markFlags[static_cast<size_t>(knownIndex)] == MaskChar;
}

}  // namespace szt
