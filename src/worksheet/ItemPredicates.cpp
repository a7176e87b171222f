#include "worksheet/ItemPredicates.h"

#include "store/CharacterRecords.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/LessonItems.h"
#include "text/Trim.h"

namespace szt {
namespace {

bool IsBlankByte(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

ItemPredicates::ItemPredicates(const ReferenceLists& lists)
    : ItemPredicates(lists.CharInfoLines, lists.PunctuationMarks) {}

ItemPredicates::ItemPredicates(const std::vector<std::string>& charInfoLines,
                               const std::vector<std::string>& punctuationMarks)
    : charInfoLines_(&charInfoLines) {
    // Brackets and quotes are punctuation even where the list lacks them, as the items cut them.
    for (auto& m : ItemMarks(punctuationMarks)) marks_.insert(std::move(m));
    for (size_t i = 0; i < charInfoLines.size(); i += kRecordStride) {
        const std::string& c = charInfoLines[i];
        if (c.empty()) continue;
        if (GbkCharLength(c, 0) == c.size()) recordChars_.insert(c);
        else otherRecordKeys_.push_back(c);
    }
}

bool ItemPredicates::KnownCharacters(std::string_view text) const {
    std::string rest(text);
    for (const auto& key : otherRecordKeys_) ReplaceAll(rest, key, "");
    // Removing every record character and trimming leaves nothing exactly when each
    // character left is a blank.
    for (size_t pos = 0; pos < rest.size();) {
        size_t len = GbkCharLength(rest, pos);
        if (!(len == 1 && IsBlankByte(rest[pos])) && !recordChars_.count(rest.substr(pos, len))) return false;
        pos += len;
    }
    return true;
}

bool ItemPredicates::Punctuation(std::string_view text) const {
    std::string t(text);
    ReplaceAll(t, "\xA1\xA1", " ");  // 　
    return marks_.count(Trim(t)) != 0;
}

}  // namespace szt
