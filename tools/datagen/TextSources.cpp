/*
 * Parses the open-data and curated text files into one TextSources value. Most files are read line
 * by line: fields are split at tabs, spaces, ';' or ',' as each file needs, and lines of the wrong
 * shape are skipped without error. The curated pair and reading files instead throw on a bad
 * token. The five Unihan files all merge into one map keyed by the character's UTF-8 text. Only
 * after every Unihan file is read are the stored radical numbers replaced by radical characters
 * from CJKRadicals.txt.
 */
#include "TextSources.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Pinyin.h"
#include "SourceFiles.h"
#include "Utf8.h"

namespace szt::datagen {

namespace {

// Unlike SplitNonEmpty, empty fields are kept: "a\t\tb" gives "a", "", "b", and a trailing tab
// gives a trailing empty field. This keeps the field counts the callers check true to the columns.
std::vector<std::string> SplitTabs(std::string_view line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        size_t end = line.find('\t', start);
        fields.emplace_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return fields;
}

// Skips the first two characters and reads the rest as hex, so "U+6C38" gives 0x6C38. std::stoul
// throws when no hex digit follows.
std::string CodePointText(std::string_view uPlus) {  // "U+6C38" -> "永"
    if (uPlus.size() < 3) return {};
    return CodePointToUtf8(static_cast<char32_t>(std::stoul(std::string(uPlus.substr(2)), nullptr, 16)));
}

// CJKRadicals.txt: "120'; 2F77; 7E9F" → radical number text → radical ideograph.
std::unordered_map<std::string, std::string> ParseRadicalTable(const std::string& text) {
    // Maps the radical number text, apostrophe included ("120'"), to the radical ideograph. A
    // later row with the same number overwrites an earlier one.
    std::unordered_map<std::string, std::string> table;
    ForEachLine(text, [&](std::string_view line) {
        if (line.empty() || line[0] == '#') return;
        auto parts = SplitNonEmpty(line, ';');
        // SplitNonEmpty drops empty pieces, so "a;;b" counts as two parts and is skipped.
        if (parts.size() < 3) return;
        auto trim = [](std::string s) {
            while (!s.empty() && s.front() == ' ') s.erase(s.begin());
            while (!s.empty() && s.back() == ' ') s.pop_back();
            return s;
        };
        std::string number = trim(parts[0]), ideograph = trim(parts[2]);
        if (!ideograph.empty()) table[number] = CodePointText("U+" + ideograph);
    });
    return table;
}

}  // namespace

// Adds to `out` instead of replacing it, so several Unihan files fill in fields of the same
// entries. Each row is code point, field name and value, separated by tabs.
void ParseUnihan(const std::string& text, std::unordered_map<std::string, UnihanCharacter>& out) {
    ForEachLine(text, [&](std::string_view line) {
        if (line.empty() || line[0] == '#') return;
        auto f = SplitTabs(line);
        if (f.size() < 3) return;
        const std::string& field = f[1];
        const std::string& value = f[2];
        auto words = SplitNonEmpty(value, ' ');
        if (field == "kTGH") {
            // Parses what follows the first ':'. Without a ':', find gives npos and npos + 1 wraps
            // to 0, so the whole value is parsed.
            out[CodePointText(f[0])].tghPosition = std::stoi(value.substr(value.find(':') + 1));
        } else if (field == "kTGHZ2013") {
            // Every reading after each word's ':' is split at ','. A reading already in the list
            // is not added again, so the first-seen order is kept.
            auto& readings = out[CodePointText(f[0])].tghReadings;
            for (const auto& w : words)
                for (const auto& r : SplitNonEmpty(w.substr(w.find(':') + 1), ','))
                    if (std::find(readings.begin(), readings.end(), r) == readings.end()) readings.push_back(r);
        } else if (field == "kMandarin") {
            // A later kMandarin row for the same character replaces the list.
            out[CodePointText(f[0])].mandarin = words;
        } else if (field == "kTotalStrokes") {
            // Only the first word is used; at() throws std::out_of_range when the value has no
            // words.
            out[CodePointText(f[0])].totalStrokes = std::stoi(words.at(0));
        } else if (field == "kGradeLevel") {
            out[CodePointText(f[0])].gradeLevel = std::stoi(value);
        } else if (field == "kTraditionalVariant") {
            // Each word is a "U+..." code point, possibly followed by '<' and a source note. The
            // part before '<' is converted and appended, so the variants accumulate.
            for (const auto& w : words) out[CodePointText(f[0])].traditional.push_back(CodePointText(w.substr(0, w.find('<'))));
        } else if (field == "kRSUnicode") {
            // Kept as the radical number ("85" or "120'"); resolved against CJKRadicals.txt later.
            out[CodePointText(f[0])].kangxiRadical = words.at(0).substr(0, words.at(0).find('.'));
        }
    });
}

// Lines look like "TRAD SIMP [pin1 yin1] /gloss/gloss/". Each search starts after the previous
// hit, so the brackets and slash are found in order.
std::vector<CedictEntry> ParseCedict(const std::string& text) {
    std::vector<CedictEntry> entries;
    ForEachLine(text, [&](std::string_view line) {
        if (line.empty() || line[0] == '#') return;
        size_t s1 = line.find(' ');
        size_t s2 = line.find(' ', s1 + 1);
        size_t open = line.find('[', s2);
        size_t close = line.find(']', open);
        size_t slash = line.find('/', close);
        // When there is no first space, s1 + 1 wraps to 0 and the search for s2 also fails, so
        // checking s2 covers s1.
        if (s2 == std::string_view::npos || open == std::string_view::npos || close == std::string_view::npos ||
            slash == std::string_view::npos)
            return;
        CedictEntry e;
        // The second field is the simplified form; the traditional form before it is not kept.
        e.simplified = std::string(line.substr(s1 + 1, s2 - s1 - 1));
        e.numberedPinyin = std::string(line.substr(open + 1, close - open - 1));
        // SplitNonEmpty drops the empty pieces before the first '/' and after the last one, so
        // only the glosses remain.
        e.glosses = SplitNonEmpty(line.substr(slash), '/');
        entries.push_back(std::move(e));
    });
    return entries;
}

std::vector<CharPair> ParseCharPairs(const std::string& text) {
    // Lines of "A/B" pairs separated by blanks; "#" starts a comment.
    std::vector<CharPair> pairs;
    ForEachLine(text, [&](std::string_view line) {
        // find gives npos when there is no '#', and substr(0, npos) keeps the whole line.
        line = line.substr(0, line.find('#'));
        for (const auto& token : SplitNonEmpty(line, ' ')) {
            size_t slash = token.find('/');
            // Throws on a token without '/' or with '/' first or last. Only the first '/' splits,
            // so "a/b/c" gives "a" and "b/c".
            if (slash == std::string::npos || slash == 0 || slash + 1 == token.size())
                throw std::runtime_error("not a pair: " + token);
            pairs.push_back({token.substr(0, slash), token.substr(slash + 1)});
        }
    });
    return pairs;
}

std::unordered_map<std::string, std::string> ParseWordReadings(const std::string& text) {
    std::unordered_map<std::string, std::string> readings;
    ForEachLine(text, [&](std::string_view line) {
        auto tokens = SplitNonEmpty(line.substr(0, line.find('#')), ' ');
        if (tokens.empty()) return;
        const std::string word = tokens.front();
        tokens.erase(tokens.begin());
        // Characters are counted with Utf8Chars, so 你好 with "nǐ hǎo" passes but with "nǐ" throws.
        if (tokens.size() != Utf8Chars(word).size()) throw std::runtime_error("not one syllable per character: " + word);
        std::string pinyin;
        // The syllables are rejoined with single spaces, whatever the spacing in the file.
        for (const auto& t : tokens) pinyin += (pinyin.empty() ? "" : " ") + t;
        // A later line for the same word overwrites an earlier one.
        readings[word] = pinyin;
    });
    return readings;
}

TextSources LoadTextSources(const std::string& sourcesDir, const std::string& curatedDir) {
    TextSources s;
    const std::string unihan = sourcesDir + "/unihan/";
    const std::string prepared = sourcesDir + "/prepared/";

    for (const char* file : {"Unihan_OtherMappings.txt", "Unihan_Readings.txt", "Unihan_IRGSources.txt",
                             "Unihan_DictionaryLikeData.txt", "Unihan_Variants.txt"})
        ParseUnihan(ReadFile(unihan + file), s.unihan);
    // This resolution must come after all five Unihan files: kRSUnicode stores only the number. A
    // character with no number, or one missing from the table, ends with an empty kangxiRadical.
    auto radicalTable = ParseRadicalTable(ReadFile(unihan + "CJKRadicals.txt"));
    for (auto& [ch, u] : s.unihan) {
        auto it = radicalTable.find(u.kangxiRadical);
        u.kangxiRadical = it == radicalTable.end() ? std::string() : it->second;
    }

    // Two tab-separated columns: the first is the key and the second its radical, which is also
    // recorded as a radical character.
    ForEachLine(ReadFile(prepared + "radicals.tsv"), [&](std::string_view line) {
        auto f = SplitTabs(line);
        if (f.size() != 2) return;
        s.schoolRadicals[f[0]] = f[1];
        s.radicalCharacters[f[1]] = true;
    });
    ForEachLine(ReadFile(prepared + "stroke-names.tsv"), [&](std::string_view line) {
        auto f = SplitTabs(line);
        if (f.size() == 2) s.strokeNames[f[0]] = SplitNonEmpty(f[1], ' ');
    });
    // Columns are character, stroke count and a comma-separated list of stroke indices; std::stoi
    // throws on a non-numeric count.
    ForEachLine(ReadFile(prepared + "outlines.tsv"), [&](std::string_view line) {
        auto f = SplitTabs(line);
        if (f.size() != 3) return;
        Outline o;
        o.strokes = std::stoi(f[1]);
        for (const auto& n : SplitNonEmpty(f[2], ',')) o.radicalStrokes.push_back(std::stoi(n));
        s.outlines[f[0]] = o;
    });
    ForEachLine(ReadFile(prepared + "char-frequency.txt"), [&](std::string_view line) {
        auto f = SplitTabs(line);
        // Rows whose first field does not start with a digit, such as headers, are skipped.
        // emplace keeps the first rank when a character repeats.
        if (f.size() >= 2 && !f[0].empty() && std::isdigit(static_cast<unsigned char>(f[0][0])))
            s.frequencyRank.emplace(f[1], std::stoi(f[0]));
    });
    s.cedict = ParseCedict(ReadFile(prepared + "cedict.txt"));
    // Both pinyin files share the shape word, pinyin, frequency; only rows with exactly three
    // columns are read.
    for (auto [file, target] : {std::pair{"pinyin-modern.tsv", &s.modernReadings},
                                std::pair{"pinyin-complete.tsv", &s.completeReadings}}) {
        ForEachLine(ReadFile(prepared + file), [&](std::string_view line) {
            auto f = SplitTabs(line);
            if (f.size() == 3) (*target)[f[0]] = {f[1], std::stod(f[2])};
        });
    }
    ForEachLine(ReadFile(prepared + "jieba-dict.txt"), [&](std::string_view line) {
        auto f = SplitNonEmpty(line, ' ');
        // Space-separated word, count and optional tag; std::stoll throws on a non-numeric count.
        if (f.size() >= 2) s.jieba.push_back({f[0], std::stoll(f[1]), f.size() > 2 ? f[2] : std::string()});
    });
    ForEachLine(ReadFile(prepared + "cnchar-words.txt"), [&](std::string_view line) {
        if (!line.empty()) s.schoolWords.emplace_back(line);
    });
    ForEachLine(ReadFile(prepared + "cnchar-idioms.txt"), [&](std::string_view line) {
        if (!line.empty()) s.idioms.emplace_back(line);
    });
    ForEachLine(ReadFile(prepared + "cjk-decomp.txt"), [&](std::string_view line) {
        // "清:a(氵,青)"
        size_t colon = line.find(':');
        size_t open = line.find('(', colon);
        // The last ')' closes the part list. The key is before the colon and the layout code
        // between the colon and '('. "清:a(氵,青)" gives key 清, type "a" and parts 氵, 青.
        size_t close = line.rfind(')');
        // When the colon is missing, the search for '(' starting at npos also fails, so the open
        // check covers it.
        if (colon == std::string_view::npos || open == std::string_view::npos || close == std::string_view::npos ||
            close < open)
            return;
        Decomposition d;
        d.type = std::string(line.substr(colon + 1, open - colon - 1));
        d.parts = SplitNonEmpty(line.substr(open + 1, close - open - 1), ',');
        s.decompositions[std::string(line.substr(0, colon))] = std::move(d);
    });
    ForEachLine(ReadFile(prepared + "texts.tsv"), [&](std::string_view line) {
        auto f = SplitTabs(line);
        if (f.size() != 4) return;
        std::string body;
        // Only the two-character sequence backslash-n becomes a newline; any other backslash is
        // copied. "床前\n疑是" becomes two lines.
        for (size_t i = 0; i < f[3].size(); ++i) {
            if (f[3][i] == '\\' && i + 1 < f[3].size() && f[3][i + 1] == 'n') {
                body += '\n';
                ++i;
            } else {
                body += f[3][i];
            }
        }
        s.texts.push_back({f[0], f[1], f[2], body});
    });

    s.synonyms = ParseCharPairs(ReadFile(curatedDir + "/synonyms.txt"));
    s.antonyms = ParseCharPairs(ReadFile(curatedDir + "/antonyms.txt"));
    // Each of the three lists takes space-separated words, with '#' starting a comment anywhere on
    // a line.
    for (auto [file, list] : {std::pair{"/practice-word-exclusions.txt", &s.practiceExclusions},
                              std::pair{"/practice-word-demotions.txt", &s.practiceDemotions},
                              std::pair{"/offensive-words.txt", &s.offensiveWords}}) {
        ForEachLine(ReadFile(curatedDir + file), [&](std::string_view line) {
            line = line.substr(0, line.find('#'));
            for (const auto& w : SplitNonEmpty(line, ' ')) list->push_back(w);
        });
    }
    s.curatedReadings = ParseWordReadings(ReadFile(curatedDir + "/word-readings.txt"));
    return s;
}

}  // namespace szt::datagen
