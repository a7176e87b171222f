/*
 * Builds the local dictionary page and its helpers. ChineseDictPage converts each GBK field to
 * UTF-8 and escapes it for HTML. Under a fixed stylesheet it stacks a heading, the word's pinyin
 * and explanation, and one table row per character. LookupCharacters chooses which characters to
 * look up. LoadUrlTable and ChineseDictionaryKeyword turn a keyword into its URL form by plain
 * text replacement.
 */
#include "shell/ChineseDictionaryPage.h"

#include <fstream>
#include <sstream>

#include "text/Encoding.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt {

namespace {

// Conversion comes before escaping, so the escaping runs over UTF-8 bytes. Bytes inside multibyte
// UTF-8 sequences are never these ASCII characters, so Chinese text passes through unchanged. A
// newline becomes <br>, so multi-line explanations keep their breaks.
std::string Html(std::string_view gbk) {
    std::string out;
    for (char c : GbkToUtf8(gbk)) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            case '\n': out += "<br>"; break;
            default: out += c;
        }
    }
    return out;
}

// Stars become blanks and the ends are trimmed: "*a*b*" becomes "a b".
std::string Shown(std::string gbk) {
    ReplaceAll(gbk, "*", " ");
    return Trim(gbk);
}

constexpr std::string_view kHead =
    "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />\n"
    "<title>查字典</title>\n<style type=\"text/css\">\n"
    "body{font-family:'Noto Sans CJK SC',sans-serif;font-size:16px;margin:12px 18px;color:#222;background:#fffdf6}\n"
    "h1{font-family:'LXGW WenKai','Noto Serif CJK SC',serif;font-size:44px;margin:4px 0;font-weight:normal}\n"
    ".py{color:#b03a2e;font-size:20px;margin:2px 0 10px}\n"
    ".ex{line-height:1.6}\n.none{color:#777}\n"
    "table{border-collapse:collapse;margin-top:14px}\n"
    "td{border-top:1px solid #e2d9c3;padding:8px 12px;vertical-align:top}\n"
    ".ch{font-family:'LXGW WenKai','Noto Serif CJK SC',serif;font-size:48px;line-height:1;width:64px;text-align:center}\n"
    ".k{color:#8a6d3b}\n</style>\n</head>\n<body>\n";

}  // namespace

std::string ChineseDictPage(std::string_view gbkWord, const WordEntry& word,
                            const std::vector<CharacterEntry>& characters) {
    std::string page(kHead);
    page += "<h1>" + Html(gbkWord) + "</h1>\n";
    if (!word.pinyin.empty()) page += "<p class=\"py\">" + Html(word.pinyin) + "</p>\n";
    // The "no explanation" note is left out only when the word is a single character that has its
    // own explanation, because that character's row shows it. A word of two characters, or of
    // none, without an explanation always gets the note.
    if (!word.explanation.empty())
        page += "<p class=\"ex\">" + Html(word.explanation) + "</p>\n";
    else if (characters.size() != 1 || characters[0].explanation.empty())
        page += "<p class=\"none\">词典里没有“" + Html(gbkWord) + "”的解释。</p>\n";
    if (!characters.empty()) {
        page += "<table>\n";
        for (const auto& c : characters) {
            page += "<tr><td class=\"ch\">" + Html(c.character) + "</td><td>";
            // When readings and explanation are both empty, only the placeholder is written; any
            // synonyms or antonyms in the record are not shown.
            if (c.readings.empty() && c.explanation.empty()) {
                page += "<span class=\"none\">没有这个字的资料。</span>";
            } else {
                if (!c.readings.empty())
                    page += "<span class=\"k\">拼音</span> " + Html(Shown(c.readings)) + "　<span class=\"k\">部首</span> " +
                            Html(Shown(c.radical)) + "　<span class=\"k\">笔画</span> " + Html(Shown(c.strokes)) + "<br>";
                if (!c.synonyms.empty()) page += "<span class=\"k\">近义</span> " + Html(Shown(c.synonyms)) + "　";
                if (!c.antonyms.empty()) page += "<span class=\"k\">反义</span> " + Html(Shown(c.antonyms));
                // A single line break ends the synonym and antonym line whenever either of them is
                // present.
                if (!c.synonyms.empty() || !c.antonyms.empty()) page += "<br>";
                if (!c.explanation.empty()) page += "<span class=\"ex\">" + Html(c.explanation) + "</span>";
            }
            page += "</td></tr>\n";
        }
        page += "</table>\n";
    }
    page += "</body>\n</html>\n";
    return page;
}

std::vector<std::string> LookupCharacters(std::string_view gbkText, size_t limit) {
    std::vector<std::string> out;
    // i advances by the byte length of each character, so single-byte characters are stepped over
    // whole; the loop stops once limit characters have been kept.
    for (size_t i = 0; i < gbkText.size() && out.size() < limit;) {
        const size_t n = GbkCharLength(gbkText, i);
        std::string c(gbkText.substr(i, n));
        i += n;
        // Only two-byte characters are kept: "A春春天" with limit 5 gives 春 and 天.
        if (n != 2) continue;
        bool seen = false;
        // Duplicates are found by a linear search over the characters kept so far.
        for (const auto& o : out) seen = seen || o == c;
        if (!seen) out.push_back(std::move(c));
    }
    return out;
}

std::string ChineseDictionaryKeyword(const std::vector<std::string>& urlTable, std::string_view gbkText) {
    std::string keyword(gbkText);
    // Pairs are applied in table order, and each replacement works on the result of the earlier
    // ones. An odd last entry with no partner is ignored.
    for (size_t i = 0; i + 1 < urlTable.size(); i += 2) ReplaceAll(keyword, urlTable[i], urlTable[i + 1]);
    return keyword;
}

std::vector<std::string> LoadUrlTable(const std::string& path) {
    std::vector<std::string> table;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // The carriage return is dropped so files with CRLF line ends split the same way.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t gap = line.find("  ");
        // A line must have a double blank after at least one character; other lines are skipped.
        // The text part is kept as it is and only the URL form is trimmed, so "ab  cd " gives "ab"
        // and "cd".
        if (gap == std::string::npos || gap == 0) continue;
        table.push_back(line.substr(0, gap));
        table.push_back(Trim(line.substr(gap + 2)));
    }
    return table;
}

}  // namespace szt
