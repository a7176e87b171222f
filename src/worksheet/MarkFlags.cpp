#include "worksheet/MarkFlags.h"

#include "text/GbkSearch.h"
#include "text/Mask.h"
#include "worksheet/ItemTokens.h"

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
    std::string text(lessonText);
    RemoveBreaks(text);
    for (const auto& item : markedItems)
        if (Contains(text, item)) ReplaceAll(text, item, MakeMask(item.size()));
    std::vector<std::string> flags;
    for (auto& token : SplitItemTokens(text, is, punctuationMarks))
        if (token == MaskChar || is.KnownCharacters(token)) flags.push_back(std::move(token));
    return flags;
}

bool IsBlankCell(const std::vector<std::string>& markFlags, int knownIndex) {
    if (markFlags.empty() || knownIndex < 0 || static_cast<size_t>(knownIndex) >= markFlags.size()) return true;
    return markFlags[static_cast<size_t>(knownIndex)] == MaskChar;
}

}  // namespace szt
