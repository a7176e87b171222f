#include "worksheet/ItemTokens.h"

#include "text/Annotation.h"
#include "text/GbkSearch.h"

namespace szt {

std::vector<std::string> SplitItemTokens(std::string_view text, const ItemPredicates& is,
                                         const std::vector<std::string>& punctuationMarks) {
    return TrimmedLines(SplitTokens(text, is.CharInfoLines(), punctuationMarks));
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
    DigitsToNumerals(t);
    for (const auto& mark : punctuationMarks)
        if (!mark.empty()) ReplaceAll(t, mark, "\n" + mark + "\n");
    ReplaceAll(t, "#", "\n#\n");
    ReplaceAll(t, "&", "\n&\n");
    return SplitItemTokens(t, is, punctuationMarks);
}

}  // namespace szt
