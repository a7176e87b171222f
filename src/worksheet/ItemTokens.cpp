#include "worksheet/ItemTokens.h"

#include <unordered_set>

#include "text/Encoding.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/Mask.h"
#include "text/Trim.h"

namespace szt {
namespace {

void PushTrimmed(std::vector<std::string>& out, std::string_view piece) {
    std::string t = Trim(piece);
    if (!t.empty()) out.push_back(std::move(t));
}

/// Splits at line breaks, trims each line and drops the empty ones.
std::vector<std::string> TrimmedLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', from)) {
        PushTrimmed(lines, text.substr(from, at - from));
        from = at + 1;
    }
    PushTrimmed(lines, text.substr(from));
    return lines;
}

}  // namespace

std::vector<std::string> SplitItemTokens(std::string_view text, const ItemPredicates& is,
                                         const std::vector<std::string>& punctuationMarks) {
    std::string marked(text);
    // Marks may be longer than one character; a line break goes before each occurrence.
    std::unordered_set<std::string> singleMarks;
    for (const auto& mark : punctuationMarks) {
        if (mark.empty()) continue;
        if (GbkCharLength(mark, 0) == mark.size()) singleMarks.insert(mark);
        else ReplaceAll(marked, mark, "\n" + mark);
    }
    std::string split;
    split.reserve(marked.size() * 2);
    for (size_t pos = 0; pos < marked.size();) {
        size_t len = GbkCharLength(marked, pos);
        std::string_view c(marked.data() + pos, len);
        if (is.HasRecord(c) || c == MaskChar || singleMarks.count(std::string(c))) split += '\n';
        split.append(c);
        pos += len;
    }
    return TrimmedLines(split);
}

std::optional<std::vector<std::string>> BuildTokenList(std::string_view lessonText, const ItemPredicates& is,
                                                       const std::vector<std::string>& punctuationMarks) {
    std::string t(lessonText);
    for (const char* breakChar : {"\n", "\t", "\r"}) ReplaceAll(t, breakChar, "#");
    ReplaceAll(t, "##", "#");
    ReplaceAll(t, "##", "#");
    if (t.empty()) return std::nullopt;
    ReplaceAll(t, "\xA1\xA1", " ");
    for (const char* run : {"     ", "    ", "   ", "  "}) ReplaceAll(t, run, " ");
    ReplaceAll(t, " ", "&");
    static const std::vector<std::string> numerals = SplitCharacters(Utf8ToGbk("零一二三四五六七八九"));
    for (int d = 0; d < 10; ++d) ReplaceAll(t, std::string(1, static_cast<char>('0' + d)), numerals[d]);
    for (const auto& mark : punctuationMarks)
        if (!mark.empty()) ReplaceAll(t, mark, "\n" + mark + "\n");
    ReplaceAll(t, "#", "\n#\n");
    ReplaceAll(t, "&", "\n&\n");
    return SplitItemTokens(t, is, punctuationMarks);
}

}  // namespace szt
