#include "text/LineTools.h"

#include <algorithm>
#include <unordered_set>

#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt {
namespace {

const std::string kFullStop = "\xA1\xA3";       // 。
const std::string kQuestion = "\xA3\xBF";       // ？
const std::string kExclamation = "\xA3\xA1";    // ！
const std::string kEllipsis = "\xA1\xAD\xA1\xAD";  // ……
const std::string kCloseQuote = "\xA1\xB1";     // ”
const std::string kFullBlank = "\xA1\xA1";      // 　
const std::string kChar = "\xD7\xD6";           // 字

std::string Removed(std::string line, std::initializer_list<std::string_view> gone) {
    for (std::string_view g : gone) ReplaceAll(line, g, "");
    return line;
}

/// Non-empty lines, trimmed (and with tabs removed when asked), each followed by "\n".
std::string CleanLines(std::string_view text, bool removeTabs) {
    std::string out;
    for (const auto& line : LinesOf(text)) {
        std::string s = Trim(removeTabs ? Removed(line, {"\t"}) : line);
        if (!s.empty()) out += s + "\n";
    }
    return out;
}

}  // namespace

std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

namespace {

/// Sentence splitting works on pieces: runs of text, and quoted endings ("。”", ".\"" …) that
/// are set aside while the plain endings get their breaks. Setting them aside as pieces,
/// not as code numbers in the text, keeps digits of the text from being read as codes.
struct Piece {
    std::string text;
    std::string_view ending;  ///< non-empty: a quoted ending, written back followed by "\n"
};

void SetAside(std::vector<Piece>& pieces, std::string_view ending) {
    std::vector<Piece> out;
    out.reserve(pieces.size());
    for (auto& p : pieces) {
        if (!p.ending.empty()) {
            out.push_back(std::move(p));
            continue;
        }
        size_t from = 0;
        for (size_t at = Find(p.text, ending); at != npos; at = Find(p.text, ending, from)) {
            out.push_back({p.text.substr(from, at - from), {}});
            out.push_back({{}, ending});
            from = at + ending.size();
        }
        out.push_back({p.text.substr(from), {}});
    }
    pieces.swap(out);
}

void BreakAfter(std::vector<Piece>& pieces, const std::string& mark) {
    for (auto& p : pieces)
        if (p.ending.empty()) ReplaceAll(p.text, mark, mark + "\n");
}

}  // namespace

std::string SplitSentences(std::string_view text) {
    // Quoted endings are set aside first, so the full stop inside "。”" gets no break of its
    // own; they come back, each with its break, after the plain endings have been handled.
    static const std::string kQuotedEndings[] = {kFullStop + kCloseQuote, kQuestion + kCloseQuote,
                                                 kExclamation + kCloseQuote};
    std::vector<Piece> pieces{{std::string(text), {}}};
    for (const auto& e : kQuotedEndings) SetAside(pieces, e);
    for (const auto& mark : {kFullStop, kQuestion, kExclamation, kEllipsis}) BreakAfter(pieces, mark);
    for (std::string_view e : {".\"", "?\"", "!\""}) SetAside(pieces, e);
    for (const std::string mark : {"?", "!", "......"}) BreakAfter(pieces, mark);
    std::string t;
    t.reserve(text.size() + text.size() / 4);
    for (const auto& p : pieces) {
        t += p.text;
        if (!p.ending.empty()) t.append(p.ending).append("\n");
    }
    return CleanLines(t + "\n", false);
}

std::string SplitAtSymbol(std::string_view text, std::string_view symbol) {
    std::string t(text);
    if (symbol == "\xBF\xD5\xB8\xF1") {  // 空格
        ReplaceAll(t, " ", "\n");
        ReplaceAll(t, kFullBlank, "\n");
    } else if (symbol == "\xBE\xE4\xC4\xA9\xB1\xEA\xB5\xE3") {  // 句末标点
        t = SplitSentences(t);
    } else {
        ReplaceAll(t, symbol, std::string(symbol) + "\n");
    }
    return CleanLines(t, true);
}

std::string MergeLines(std::string_view text) {
    std::string result;
    std::string row;
    for (const auto& line : LinesOf(text)) {
        std::string s = Trim(Removed(line, {"\n", "\t", "\r"}));
        if (s.empty()) continue;
        std::string measured = row + s;
        ReplaceAll(measured, "&", kChar);
        if (measured.size() >= 32) {
            if (!row.empty()) result += row + "\n";
            row = s;
        } else {
            row += row.empty() ? s : "&" + s;
        }
    }
    return result + row + "\n";
}

std::string ShuffleLines(std::string_view text, std::mt19937& rng) {
    std::vector<std::string> kept;
    std::unordered_set<std::string> seen;
    for (auto& line : LinesOf(text))
        if (line.size() > 1 && seen.insert(line).second) kept.push_back(std::move(line));
    std::shuffle(kept.begin(), kept.end(), rng);
    std::string out;
    for (const auto& line : kept) out += line + "\n";
    return out;
}

std::vector<std::string> MarkedItemsOf(std::string_view text) {
    std::vector<std::string> items;
    std::unordered_set<std::string> seen;
    for (const auto& line : LinesOf(text)) {
        std::string s = Removed(line, {"\n", "\t"});
        if (!s.empty() && seen.insert(s).second) items.push_back(std::move(s));
    }
    return items;
}

}  // namespace szt
