/*
 * Turns GBK text into pinyin by plain replacement passes over the lists: words become their pinyin
 * first, then each six-line character record (character first, readings next) becomes its
 * readings. Pinyins cuts an item list into runs of recorded characters, converts each run this way
 * and splits the result into one line per item, falling back to each character's own record when
 * the counts disagree.
 */
#include "text/LiteralPinyinRules.h"

#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt::literal {
namespace {

void Replace(std::string& t, const std::string& from, const std::string& to) { ReplaceAll(t, from, to); }

std::string Collapse(std::string p) {
    // Each run length is replaced once, longest first, so six blanks become two after the first
    // pass and one after the last.
    for (const char* run : {"     ", "    ", "   ", "  "}) Replace(p, run, " ");
    return p;
}

// Written to the scratch file and read back line by line.
std::vector<std::string> ReadBack(const std::string& t) {
    std::vector<std::string> out;
    std::string line;
    // A final "\n" flushes the last line; lines that trim to nothing are skipped.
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
    // A word with no pinyin at its index is replaced by a lone blank.
    for (size_t k = 0; k < l.words.size(); ++k) Replace(t, l.words[k], " " + Collapse(k < l.pinyins.size() ? l.pinyins[k] : ""));
    return t;
}

std::string RecordPasses(std::string t, const Lists& l) {
    for (size_t i = 0; i < l.charInfoLines.size(); i += 6) {
        std::string r = Collapse(i + 1 < l.charInfoLines.size() ? l.charInfoLines[i + 1] : "");
        // Blanks between a character's readings become "*", so they stay one token when blanks
        // later split the text.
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

std::vector<std::string> Pinyins(const std::vector<std::string>& items, const Lists& l) {
    auto readingsOf = [&](const std::string& c, bool* found) {
        for (size_t k = 0; k < l.charInfoLines.size(); k += 6)
            if (l.charInfoLines[k] == c) {
                if (found) *found = true;
                return k + 1 < l.charInfoLines.size() ? Trim(l.charInfoLines[k + 1]) : std::string();
            }
        if (found) *found = false;
        return std::string();
    };
    auto hasRecord = [&](const std::string& c) {
        bool found = false;
        readingsOf(c, &found);
        // Only a two-byte item with a lead byte of 0x81 or more counts as recorded.
        return c.size() == 2 && static_cast<unsigned char>(c[0]) >= 0x81 && found;
    };
    std::vector<std::string> out;
    for (size_t i = 0; i < items.size();) {
        if (!hasRecord(items[i])) {
            const std::string& c = items[i++];
            bool latin = !c.empty();
            for (char ch : c) latin = latin && ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '\'' || ch == '-');
            bool mark = c == "\xA1\xFE";
            for (const auto& m : l.marks) mark = mark || c == m;
            for (const char* m : {"\xA3\xA8", "\xA3\xA9", "\xA1\xB2", "\xA1\xB3", "\xA3\xDB", "\xA3\xDD",
                                  "\xA1\xBE", "\xA1\xBF", "\xA1\xB4", "\xA1\xB5", "\xA1\xB6", "\xA1\xB7",
                                  "\xA1\xB8", "\xA1\xB9", "\xA1\xBA", "\xA1\xBB", "\xA1\xB0", "\xA1\xB1",
                                  "\xA1\xAE", "\xA1\xAF"})
                mark = mark || c == m;
            const bool doubleByte = c.size() == 2 && static_cast<unsigned char>(c[0]) >= 0x81;
            // Latin runs and unrecorded double-byte characters other than marks get an empty
            // reading; marks and other items keep their own text.
            out.push_back(latin || (doubleByte && !mark) ? std::string() : c);
            continue;
        }
        size_t end = i;
        std::string t;
        while (end < items.size() && hasRecord(items[end])) t += items[end++];
        t = Trim(WordPasses(t, l));
        t = Trim(RecordPasses(t, l));
        // Each blank-separated token becomes its own line for ReadBack.
        Replace(t, " ", "\n\n");
        std::vector<std::string> run = ReadBack(t);
        for (size_t k = i; k < end; ++k) {
            // A two-character run read back as two lines maps line by line; three lines would send
            // both characters to their own records instead.
            if (run.size() == end - i) {
                out.push_back(run[k - i]);
            } else {
                std::string r = Collapse(readingsOf(items[k], nullptr));
                Replace(r, " ", "*");
                out.push_back(r);
            }
        }
        i = end;
    }
    return out;
}

std::string PinyinOfText(std::string t, const Lists& l) {
    if (!t.empty()) t = WordPasses(t, l);
    t = Trim(t);
    // Record passes are skipped when nothing is left after the word passes and trimming.
    if (!t.empty()) t = RecordPasses(t, l);
    return Trim(t);
}

}  // namespace szt::literal
