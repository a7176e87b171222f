#include "worksheet/MarkFlags.h"

#include "text/Annotation.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/Mask.h"
#include "worksheet/ItemTokens.h"

namespace szt {
namespace {

void RemoveBreaks(std::string& s) {
    for (const char* c : {"\n", "\t", "\r"}) ReplaceAll(s, c, "");
}

/// The marked word with each of its known characters turned into MaskChar; digits, letters
/// and marks stay, so the masked text cuts into the same items as the text the sheets print.
std::string MaskKnownCharacters(std::string_view word, const ItemPredicates& is) {
    std::string masked;
    for (const auto& c : SplitCharacters(word)) masked += is.HasRecord(c) ? std::string(MaskChar) : c;
    return masked;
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
    // The sheets print digits as numerals, which are known characters with cells of their
    // own: the flags are built from the text as printed, or every digit would shift the
    // later blanks. A marked word is matched in that text too, so a word with digits still
    // matches. Only known characters are masked: a MaskChar stands for exactly one cell.
    std::string text(lessonText);
    RemoveBreaks(text);
    DigitsToNumerals(text);
    for (std::string item : markedItems) {
        DigitsToNumerals(item);
        if (Contains(text, item)) ReplaceAll(text, item, MaskKnownCharacters(item, is));
    }
    // Cut by the rules of the printed items, so blanks and marks split the text as there.
    std::vector<std::string> flags;
    for (auto& token : BuildTokenList(text, is, punctuationMarks).value_or(std::vector<std::string>{}))
        if (token == MaskChar || is.KnownCharacters(token)) flags.push_back(std::move(token));
    return flags;
}

bool IsBlankCell(const std::vector<std::string>& markFlags, int knownIndex) {
    if (markFlags.empty() || knownIndex < 0 || static_cast<size_t>(knownIndex) >= markFlags.size()) return true;
    return markFlags[static_cast<size_t>(knownIndex)] == MaskChar;
}

}  // namespace szt
