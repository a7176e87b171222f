/*
 * Reads the annotated list pane line by line into items and their first pinyin reading, finds
 * lines still listing several readings, and highlights every occurrence of a text in a text box.
 */
#include "worksheet/AnnotatedList.h"

#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt {
namespace {

template <typename F>
void ForEachLine(std::string_view text, F f) {
    size_t from = 0;
    while (from < text.size()) {
        size_t at = text.find('\n', from);
        if (at == std::string_view::npos) at = text.size();
        // A final "\n" yields no empty extra line, but empty lines between others are passed on.
        f(text.substr(from, at - from));
        from = at + 1;
    }
}

}  // namespace

ItemLists ParseAnnotatedList(std::string_view paneText) {
    ItemLists lists;
    ForEachLine(paneText, [&](std::string_view line) {
        size_t open = Find(line, "(");
        if (open == npos || open == 0) return;
        // Everything after the first "(" is taken and all brackets are dropped, so "行(xíng*háng)"
        // gives "xíng*háng" before the cut at "*".
        std::string pinyin(line.substr(open + 1));
        ReplaceAll(pinyin, "(", "");
        ReplaceAll(pinyin, ")", "");
        pinyin = Trim(pinyin);
        size_t star = Find(pinyin, "*");
        if (star != npos && star > 0) pinyin.resize(star);
        lists.characters.push_back(Trim(line.substr(0, open)));
        lists.pinyins.push_back(std::move(pinyin));
    });
    return lists;
}

bool HasUnsettledReadings(std::string_view paneText) {
    size_t star = Find(paneText, "*");
    return star != npos && star > 0;
}

std::vector<std::string> UnsettledLines(std::string_view paneText) {
    std::vector<std::string> lines;
    ForEachLine(paneText, [&](std::string_view line) {
        if (Contains(line, "*")) lines.push_back(Trim(line));
    });
    return lines;
}

void HighlightAll(TextBox& box, std::string_view text) {
    // An empty text would match at the same place again and again, so it returns first.
    if (text.empty()) return;
    const std::string content = box.GetText();
    // The search resumes after each match, so overlapping occurrences are not highlighted.
    for (size_t at = Find(content, text); at != npos; at = Find(content, text, at + text.size()))
        box.Highlight(at, text.size(), kWorkspaceHighlight);
}

}  // namespace szt
