/*
 * Reads and rewrites the annotated list, a newline-separated text whose item lines look like
 * item(pinyin), and finds where an item sits within a lesson's item list. LinesOf cuts the text
 * into byte ranges and SplitLine parses one of them. The readers keep only the lines that parse,
 * but record each item's line number, so SettleAnnotatedLine and AcceptSuggestions can splice a
 * rebuilt line back over the original bytes. ContextAround, SentenceAround and PlaceOf walk the
 * item list itself, where "#" is a line break and "&" a blank.
 */
#include "text/ReadingSettlement.h"

#include "text/Encoding.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt {
namespace {

struct Line {
    size_t from, to;  ///< byte range without its "\n"
};

// Every "\n" starts a new range, so "a\n\nb" gives {0,1}, {2,2}, {3,4}. A final "\n" adds no empty
// range, and an empty text gives none. The line numbers used elsewhere are indexes into this
// vector.
std::vector<Line> LinesOf(std::string_view text) {
    std::vector<Line> lines;
    size_t from = 0;
    while (from < text.size()) {
        size_t at = text.find('\n', from);
        if (at == std::string_view::npos) at = text.size();
        lines.push_back({from, at});
        from = at + 1;
    }
    return lines;
}

/// The item and pinyin of one line; false when the line holds no item.
bool SplitLine(std::string_view line, std::string& item, std::string& pinyin) {
    // Only the first "(" splits the line: "#(#)" gives item "#" and pinyin "#", and every later
    // parenthesis is dropped from the pinyin. A line that starts with "(" or holds none is not an
    // item.
    const size_t open = Find(line, "(");
    if (open == npos || open == 0) return false;
    pinyin.assign(line.substr(open + 1));
    ReplaceAll(pinyin, "(", "");
    ReplaceAll(pinyin, ")", "");
    pinyin = Trim(pinyin);
    item = Trim(line.substr(0, open));
    return true;
}

/// How an item reads inside its lesson line.
std::string Shown(const std::string& item) {
    if (item == "#") return {};
    if (item == "&") return " ";
    return item;
}

}  // namespace

bool EndsSentence(std::string_view item) {
    static const std::vector<std::string> ends = [] {
        std::vector<std::string> e;
        for (const char* m : {"。", "！", "？", "；", "…", "……", "#", "!", "?", ";"}) e.push_back(Utf8ToGbk(m));
        return e;
    }();
    for (const auto& e : ends)
        if (item == e) return true;
    return false;
}

std::vector<AnnotatedLine> ReadAnnotatedLines(std::string_view annotatedList) {
    std::vector<AnnotatedLine> out;
    const std::vector<Line> lines = LinesOf(annotatedList);
    std::string item, pinyin;
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& l = lines[n];
        // Lines that hold no item are skipped but still counted by n, so a later item keeps the
        // number of its real text line.
        if (!SplitLine(annotatedList.substr(l.from, l.to - l.from), item, pinyin)) continue;
        out.push_back({item, pinyin, n, l.from, l.to - l.from});
    }
    return out;
}

AnnotatedItems ReadAnnotatedItems(std::string_view annotatedList) {
    AnnotatedItems a;
    for (AnnotatedLine& l : ReadAnnotatedLines(annotatedList)) {
        a.items.push_back(std::move(l.item));
        a.pinyins.push_back(std::move(l.pinyin));
        a.lines.push_back(l.line);
    }
    return a;
}

size_t CountUnsettled(std::string_view annotatedList) {
    size_t count = 0;
    for (const auto& p : ReadAnnotatedItems(annotatedList).pinyins)
        if (IsUnsettledPinyin(p)) ++count;
    return count;
}

std::string SettleAnnotatedLine(std::string_view annotatedList, size_t line, std::string_view reading) {
    const std::vector<Line> lines = LinesOf(annotatedList);
    std::string item, pinyin;
    if (line >= lines.size()) return std::string(annotatedList);
    const Line& l = lines[line];
    if (!SplitLine(annotatedList.substr(l.from, l.to - l.from), item, pinyin)) return std::string(annotatedList);
    std::vector<std::string> one{pinyin};
    if (!SettleItem(one, 0, reading)) return std::string(annotatedList);
    std::string out(annotatedList.substr(0, l.from));
    // The line is rebuilt from the trimmed item, so blanks around the item or inside the old
    // parentheses are lost. Every byte outside the line, its "\n" included, is copied unchanged.
    out += item + "(" + one[0] + ")";
    out += annotatedList.substr(l.to);
    return out;
}

std::string AcceptSuggestions(std::string_view annotatedList, const ReadingSuggester& suggester, size_t* settled) {
    const AnnotatedItems a = ReadAnnotatedItems(annotatedList);
    const std::vector<ReadingSuggestion> suggestions = suggester.Suggest(a.items, a.pinyins);
    if (settled) *settled = 0;
    if (suggestions.empty()) return std::string(annotatedList);

    const std::vector<Line> lines = LinesOf(annotatedList);
    std::string out;
    out.reserve(annotatedList.size());
    size_t copied = 0;
    // Suggest returns suggestions in ascending item order, and items ascend by line, so copied
    // only moves forward. Each step copies the text since the last replaced line, then the rebuilt
    // line.
    for (const ReadingSuggestion& s : suggestions) {
        const Line& l = lines[a.lines[s.index]];
        out.append(annotatedList.substr(copied, l.from - copied));
        out += a.items[s.index] + "(" + s.reading + ")";
        copied = l.to;
        if (settled) ++*settled;
    }
    out.append(annotatedList.substr(copied));
    return out;
}

ItemContext ContextAround(const std::vector<std::string>& items, size_t index, size_t characters) {
    ItemContext c;
    if (index >= items.size()) return c;
    c.item = items[index];
    // The count is of items, not bytes, and stops before a "#" item. In the tests, index 4 with a
    // count of 2 gives " 长", because "&" shows as a blank.
    for (size_t n = 0, i = index; n < characters && i > 0 && items[i - 1] != "#"; ++n, --i)
        c.before.insert(0, Shown(items[i - 1]));
    for (size_t n = 0, i = index + 1; n < characters && i < items.size() && items[i] != "#"; ++n, ++i)
        c.after += Shown(items[i]);
    return c;
}

ItemContext SentenceAround(const std::vector<std::string>& items, size_t index) {
    ItemContext c;
    if (index >= items.size()) return c;
    c.item = items[index];
    // The walk back stops just after the previous sentence end, which is left out. When the item
    // itself ends a sentence, nothing is added after it.
    for (size_t i = index; i > 0 && !EndsSentence(items[i - 1]); --i) c.before.insert(0, Shown(items[i - 1]));
    if (EndsSentence(items[index])) return c;
    for (size_t i = index + 1; i < items.size(); ++i) {
        c.after += Shown(items[i]);
        if (EndsSentence(items[i])) break;
    }
    return c;
}

ItemPlace PlaceOf(const std::vector<std::string>& items, size_t index) {
    ItemPlace p;
    for (size_t i = 0; i < index && i < items.size(); ++i) {
        if (items[i] == "#") {
            ++p.line;
            p.column = 1;
        } else {
            ++p.column;
        }
    }
    return p;
}

}  // namespace szt
