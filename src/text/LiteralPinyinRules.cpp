#include "text/LiteralPinyinRules.h"

#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt::literal {
namespace {

void Replace(std::string& t, const std::string& from, const std::string& to) { ReplaceAll(t, from, to); }

std::string Collapse(std::string p) {
    for (const char* run : {"     ", "    ", "   ", "  "}) Replace(p, run, " ");
    return p;
}

// Written to the scratch file and read back line by line.
std::vector<std::string> ReadBack(const std::string& t) {
    std::vector<std::string> out;
    std::string line;
    for (char ch : t + "\n") {
        if (ch != '\n') {
            line += ch;
            continue;
        }
        std::string trimmed = Trim(line);
        if (!trimmed.empty()) out.push_back(trimmed);
        line.clear();
    }
    return out;
}

std::string WordPasses(std::string t, const Lists& l) {
    for (size_t k = 0; k < l.words.size(); ++k) Replace(t, l.words[k], " " + Collapse(k < l.pinyins.size() ? l.pinyins[k] : ""));
    return t;
}

std::string RecordPasses(std::string t, const Lists& l) {
    for (size_t i = 0; i < l.charInfoLines.size(); i += 6) {
        std::string r = Collapse(i + 1 < l.charInfoLines.size() ? l.charInfoLines[i + 1] : "");
        Replace(r, " ", "*");
        Replace(t, l.charInfoLines[i], " " + r);
    }
    return t;
}

}  // namespace

std::string SplitTokens(std::string t, const Lists& l) {
    for (size_t i = 0; i < l.charInfoLines.size(); i += 6) Replace(t, l.charInfoLines[i], "\n" + l.charInfoLines[i]);
    for (const auto& p : l.marks) Replace(t, p, "\n" + p);
    Replace(t, "\xDB\xB8", "\n\xDB\xB8");
    return t;
}

std::vector<std::string> Items(std::string t, const Lists& l) {
    Replace(t, "\n", "#");
    Replace(t, "\t", "#");
    Replace(t, "\r", "#");
    Replace(t, "##", "#");
    Replace(t, "##", "#");
    if (t.empty()) return {};
    Replace(t, "\xA1\xA1", " ");
    t = Collapse(t);
    Replace(t, " ", "&");
    std::string kept;
    size_t from = 0;
    while (from <= t.size()) {
        size_t end = t.find('\n', from);
        if (end == std::string::npos) end = t.size();
        if (end > from) kept += t.substr(from, end - from) + "\n";
        from = end + 1;
    }
    const char* gbkNumerals[] = {"\xC1\xE3", "\xD2\xBB", "\xB6\xFE", "\xC8\xFD", "\xCB\xC4",
                                 "\xCE\xE5", "\xC1\xF9", "\xC6\xDF", "\xB0\xCB", "\xBE\xC5"};
    for (int d = 0; d < 10; ++d) Replace(kept, std::string(1, static_cast<char>('0' + d)), gbkNumerals[d]);
    for (const auto& p : l.marks) Replace(kept, p, "\n" + p + "\n");
    Replace(kept, "\xA1\xFE", "\n\xA1\xFE\n");  // 〓, a character lost in conversion
    Replace(kept, "#", "\n#\n");
    Replace(kept, "&", "\n&\n");
    return ReadBack(SplitTokens(kept, l));
}

std::vector<std::string> Pinyins(const std::vector<std::string>& items, const Lists& l) {
    std::string t;
    for (const auto& i : items) t += i;
    t = Trim(WordPasses(t, l));
    t = Trim(RecordPasses(t, l));
    for (const auto& p : l.marks) Replace(t, p, "\n" + p + "\n");
    Replace(t, "\xA1\xFE", "\n\xA1\xFE\n");
    Replace(t, "#", "\n#\n");
    Replace(t, "&", "\n&\n");
    Replace(t, " ", "\n\n");
    std::vector<std::string> out = ReadBack(t);
    if (out.size() != items.size()) {
        out.clear();
        for (const auto& i : items) {
            std::string r;
            for (size_t k = 0; k < l.charInfoLines.size(); k += 6)
                if (l.charInfoLines[k] == i) {
                    r = k + 1 < l.charInfoLines.size() ? Trim(l.charInfoLines[k + 1]) : "";
                    break;
                }
            out.push_back(r);
        }
    }
    return out;
}

std::string PinyinOfText(std::string t, const Lists& l) {
    if (!t.empty()) t = WordPasses(t, l);
    t = Trim(t);
    if (!t.empty()) t = RecordPasses(t, l);
    return Trim(t);
}

}  // namespace szt::literal
