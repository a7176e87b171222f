#include "text/LessonItems.h"

#include <algorithm>

#include "text/Encoding.h"
#include "text/GbkChars.h"

namespace szt {
namespace {

bool IsBreakByte(char c) { return c == '\n' || c == '\t' || c == '\r' || c == '#'; }

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

/// Byte length of a Latin letter at `pos` (full-width Ａ–Ｚ, ａ–ｚ are A3 C1–DA, E1–FA); 0 for none.
size_t LetterAt(std::string_view s, size_t pos) {
    if (pos >= s.size()) return 0;
    if (IsAsciiLetter(s[pos])) return 1;
    if (pos + 1 < s.size() && static_cast<unsigned char>(s[pos]) == 0xA3) {
        const auto t = static_cast<unsigned char>(s[pos + 1]);
        if ((t >= 0xC1 && t <= 0xDA) || (t >= 0xE1 && t <= 0xFA)) return 2;
    }
    return 0;
}

/// The end of the Latin run at `pos`: letters, with one apostrophe or hyphen allowed
/// between two letters.
size_t LatinRunEnd(std::string_view s, size_t pos) {
    size_t n;
    while ((n = LetterAt(s, pos))) {
        pos += n;
        if (pos + 1 < s.size() && (s[pos] == '\'' || s[pos] == '-') && LetterAt(s, pos + 1)) ++pos;
    }
    return pos;
}

/// How many items "#" or "&" a run of n breaks gives: the run halved twice, rounding up,
/// as two passes replacing "##" by "#" leave it.
size_t BreakItems(size_t n) { return ((n + 1) / 2 + 1) / 2; }

/// How many blanks a run of n blanks keeps after runs of five, four, three and two were
/// each replaced by one, in that order.
size_t BlankItems(size_t n) {
    for (size_t run : {5, 4, 3, 2}) n = n / run + n % run;
    return n;
}

/// Marks by their first byte, longest first, so the longest mark at a place wins.
class MarkTable {
public:
    explicit MarkTable(const std::vector<std::string>& marks) {
        for (const auto& m : ItemMarks(marks))
            if (!m.empty()) byFirst_[static_cast<unsigned char>(m[0])].push_back(m);
        for (auto& list : byFirst_)
            std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    }
    size_t MatchAt(std::string_view s, size_t pos) const {
        for (const auto& m : byFirst_[static_cast<unsigned char>(s[pos])])
            if (s.substr(pos, m.size()) == m) return m.size();
        return 0;
    }

private:
    std::vector<std::string> byFirst_[256];
};

}  // namespace

const std::vector<std::string>& BracketMarks() {
    static const std::vector<std::string> marks = [] {
        std::vector<std::string> m;
        for (const char* c : {"（", "）", "〔", "〕", "［", "］", "【", "】", "〈", "〉", "《", "》", "「", "」", "『", "』",
                              "“", "”", "‘", "’", "(", ")", "[", "]", "{", "}", "<", ">", "\"", "'"})
            m.push_back(Utf8ToGbk(c));
        return m;
    }();
    return marks;
}

std::vector<std::string> ItemMarks(const std::vector<std::string>& punctuationMarks) {
    std::vector<std::string> marks = punctuationMarks;
    for (const auto& b : BracketMarks())
        if (std::find(marks.begin(), marks.end(), b) == marks.end()) marks.push_back(b);
    return marks;
}

bool IsLatinItem(std::string_view item) { return !item.empty() && LatinRunEnd(item, 0) == item.size(); }

void ForEachLessonItem(std::string_view s, const std::vector<std::string>& punctuationMarks, NumberStyle numbers,
                       const std::function<void(const LessonItem&)>& onItem) {
    static constexpr std::string_view kBreak = "#", kBlank = "&";
    const MarkTable marks(punctuationMarks);
    for (size_t pos = 0; pos < s.size();) {
        const size_t from = pos;
        if (IsBreakByte(s[pos])) {
            while (pos < s.size() && IsBreakByte(s[pos])) ++pos;
            for (size_t k = BreakItems(pos - from); k > 0; --k) onItem({kBreak, from, pos, {}, false});
            continue;
        }
        if (s[pos] == ' ' || s.substr(pos, 2) == "\xA1\xA1") {
            size_t blanks = 0;
            for (; pos < s.size(); ++blanks) {
                if (s[pos] == ' ') ++pos;
                else if (s.substr(pos, 2) == "\xA1\xA1") pos += 2;
                else break;
            }
            for (size_t k = BlankItems(blanks); k > 0; --k) onItem({kBlank, from, pos, {}, false});
            continue;
        }
        if (auto number = ReadNumberAt(s, pos, numbers)) {
            for (size_t i = 0; i < number->chars.size(); ++i) {
                const std::string& c = number->chars[i];
                const bool blank = c == " " || c == "\xA1\xA1";
                onItem({blank ? kBlank : std::string_view(c), from, number->end, number->readings[i], false});
            }
            pos = number->end;
            continue;
        }
        if (size_t m = marks.MatchAt(s, pos)) {
            onItem({s.substr(pos, m), from, pos + m, {}, false});
            pos += m;
            continue;
        }
        if (LetterAt(s, pos)) {
            pos = LatinRunEnd(s, pos);
            onItem({s.substr(from, pos - from), from, pos, {}, true});
            continue;
        }
        const size_t n = GbkCharLength(s, pos);
        pos += n;
        // Other control bytes are trimmed away, as blanks around an item are.
        if (n == 1 && (static_cast<unsigned char>(s[from]) < 0x20 || s[from] == 0x7F)) continue;
        onItem({s.substr(from, n), from, pos, {}, false});
    }
}

}  // namespace szt
