/*
 * Cuts GBK text into lines with LinesOf, drops tone-pinyin lines, and lets SplitLine cut each
 * remaining line into sentences at end marks. One counter, shared across lines, carries the number
 * of blank lines between sentences. VoiceRuns walks one sentence character by character and groups
 * it by script. CoveringWord finds the character under a byte position and asks PhraseIndex for
 * words that start up to twelve characters before it. Every walk steps with GbkCharLength from a
 * known character start, so no trail byte is read as a lead byte.
 */
#include "media/ReadingScript.h"

#include <algorithm>
#include <cctype>

#include "media/DictationText.h"
#include "text/Encoding.h"
#include "text/GbkChars.h"
#include "text/PhraseIndex.h"

namespace szt {
namespace {

/// Rows A1–A9 of GBK hold marks, full-width letters and pinyin; every other two-byte
/// character is a Chinese one.
bool IsChinese(std::string_view s, size_t i, size_t n) {
    // Leads below A1 count as Chinese too; a single byte never does.
    const auto lead = static_cast<unsigned char>(s[i]);
    return n == 2 && (lead < 0xA1 || lead > 0xA9);
}
bool IsLatin(std::string_view s, size_t i, size_t n) { return n == 1 && std::isalpha(static_cast<unsigned char>(s[i])); }
// Chinese characters, ASCII letters and ASCII digits make a piece worth reading aloud; marks and
// blanks alone do not.
bool IsSayable(std::string_view s, size_t i, size_t n) {
    return IsChinese(s, i, n) || (n == 1 && std::isalnum(static_cast<unsigned char>(s[i])));
}
// Line ranges exclude the '\n', so it never reaches here; the two-byte case matches only the
// full-width space.
bool IsBlank(std::string_view s, size_t i, size_t n) {
    if (n == 1) return s[i] == ' ' || s[i] == '\t' || s[i] == '\r';
    return static_cast<unsigned char>(s[i]) == 0xA1 && static_cast<unsigned char>(s[i + 1]) == 0xA1;  // "　"
}

// Compares all of the character's bytes with each entry, so a trail byte equal to an ASCII mark
// never matches a one-byte entry.
bool OneOf(const std::vector<std::string>& set, std::string_view s, size_t i, size_t n) {
    const std::string_view c = s.substr(i, n);
    return std::find(set.begin(), set.end(), c) != set.end();
}
// Built once on first call; the full-width marks are converted to GBK so they compare byte for
// byte with the text.
const std::vector<std::string>& EndMarks() {
    static const std::vector<std::string> marks = {Utf8ToGbk("。"), Utf8ToGbk("！"), Utf8ToGbk("？"),
                                                   Utf8ToGbk("；"), Utf8ToGbk("…"),  "!", "?", ";"};
    return marks;
}
const std::vector<std::string>& ClosingMarks() {
    static const std::vector<std::string> marks = {Utf8ToGbk("”"), Utf8ToGbk("’"), Utf8ToGbk("」"), Utf8ToGbk("』"),
                                                   Utf8ToGbk("）"), Utf8ToGbk("》"), Utf8ToGbk("〕"), "\"", "'", ")"};
    return marks;
}

/// Full-width marks as their ASCII forms; other two-byte characters become blanks.
std::string AsciiMarks(std::string_view run) {
    static const std::vector<std::pair<std::string, char>> marks = {
        {Utf8ToGbk("，"), ','}, {Utf8ToGbk("。"), '.'}, {Utf8ToGbk("！"), '!'}, {Utf8ToGbk("？"), '?'},
        {Utf8ToGbk("；"), ';'}, {Utf8ToGbk("："), ':'}, {Utf8ToGbk("、"), ','}};
    std::string out;
    for (size_t i = 0; i < run.size();) {
        const size_t n = GbkCharLength(run, i);
        if (n == 1) {
            out += run[i];
        } else {
            // In a run like “Hello，Tom！” the quotes become blanks and the full-width comma and
            // exclamation mark become ',' and '!', giving ' Hello,Tom! ' before VoiceRuns trims
            // it.
            char ascii = ' ';
            for (const auto& [mark, c] : marks)
                if (run.substr(i, n) == mark) ascii = c;
            out += ascii;
        }
        i += n;
    }
    return out;
}

struct Line {
    size_t start, end;
};
// Each line runs from its start to the byte before its '\n'. There is always at least one line,
// and a text ending in '\n' ends with an empty line, so "" yields one empty line.
std::vector<Line> LinesOf(std::string_view text) {
    std::vector<Line> lines;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        lines.push_back({start, end == std::string_view::npos ? text.size() : end});
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

/// Appends the sentences of one line.
void SplitLine(std::string_view text, Line line, size_t lineIndex, int& blanks, std::vector<ReadingSentence>& out) {
    const std::vector<std::string>& ends = EndMarks();
    const std::vector<std::string>& closing = ClosingMarks();
    size_t begin = line.start;
    // Closes the piece from begin to end. Leading half- or full-width blanks are skipped only
    // while they follow one another from the start, and trailing ASCII blanks are cut. A piece
    // with nothing sayable is dropped, but begin still moves past it, so its bytes belong to no
    // sentence.
    auto emit = [&](size_t end) {
        size_t from = begin;
        bool sayable = false;
        for (size_t i = begin; i < end;) {
            const size_t n = GbkCharLength(text, i);
            if (from == i && IsBlank(text, i, n)) from = i + n;
            sayable = sayable || IsSayable(text, i, n);
            i += n;
        }
        size_t to = end;
        while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t' || text[to - 1] == '\r')) --to;
        if (sayable) {
            // out.empty() holds only before the text's first sentence, so that sentence gets 0
            // whatever blank lines precede it; blanks resets once it has been used.
            out.push_back({from, to - from, lineIndex, out.empty() ? 0 : blanks});
            blanks = 0;
        }
        begin = end;
    };
    for (size_t i = line.start; i < line.end;) {
        size_t n = GbkCharLength(text, i);
        bool end = OneOf(ends, text, i, n);
        // A full stop ends an English sentence only before a blank or the line's end, so
        // 3.14 and www.example.org hold together.
        if (n == 1 && text[i] == '.') end = i + 1 >= line.end || text[i + 1] == ' ' || text[i + 1] == '\t';
        i += n;
        if (!end) continue;
        // After an end mark, further end marks, closing marks and dots are swallowed, so 好吗？！ or
        // 。” stays one sentence and the whole run of marks ends it once.
        while (i < line.end) {
            n = GbkCharLength(text, i);
            if (!OneOf(ends, text, i, n) && !OneOf(closing, text, i, n) && !(n == 1 && text[i] == '.')) break;
            i += n;
        }
        emit(i);
    }
    // The tail after the last end mark becomes a sentence too; when the line ends right after a
    // mark the piece is empty and nothing is added.
    emit(line.end);
}

}  // namespace

std::vector<ReadingSentence> SplitReadingSentences(std::string_view text) {
    std::vector<ReadingSentence> sentences;
    const std::vector<Line> lines = LinesOf(text);
    int blanks = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        const std::string_view line = text.substr(lines[l].start, lines[l].end - lines[l].start);
        // Pinyin lines are skipped before the blank count, so the pinyin under a line never counts
        // as a blank line.
        if (IsTonePinyinLine(line)) continue;
        const size_t before = sentences.size();
        SplitLine(text, lines[l], l, blanks, sentences);
        // A line with nothing to say counts as blank; the last line of a text ends in no
        // line break and is no blank line of its own when empty.
        if (sentences.size() == before && !(l + 1 == lines.size() && line.empty())) ++blanks;
    }
    return sentences;
}

std::vector<size_t> PinyinLineIndexes(std::string_view text) {
    std::vector<size_t> indexes;
    const std::vector<Line> lines = LinesOf(text);
    for (size_t l = 0; l < lines.size(); ++l)
        if (IsTonePinyinLine(text.substr(lines[l].start, lines[l].end - lines[l].start))) indexes.push_back(l);
    return indexes;
}

// Linear search for the first sentence that ends after position; sentences must be in text order.
// In "一。二。\n\n三。", byte 8 (the first '\n') is not before 8, the end of 二。, but is before 14, the
// end of 三。, so a gap goes to the sentence after it.
size_t SentenceAt(const std::vector<ReadingSentence>& sentences, size_t position) {
    for (size_t i = 0; i < sentences.size(); ++i)
        if (position < sentences[i].start + sentences[i].length) return i;
    return sentences.size();
}

std::vector<std::string> VoiceRuns(std::string_view sentence) {
    enum Kind { None, Chinese, Latin };
    std::vector<std::string> runs;
    std::vector<bool> sayable;
    std::vector<Kind> kinds;
    Kind kind = None;
    // A new run starts only where a Chinese character meets a Latin letter or the reverse. Digits,
    // marks and blanks (kind None) join the current run, and kind keeps the last lettered kind
    // across runs. For 有3个apples, 3 and 个 stay with 有, and a starts the run apples.
    for (size_t i = 0; i < sentence.size();) {
        const size_t n = GbkCharLength(sentence, i);
        const Kind k = IsChinese(sentence, i, n) ? Chinese : IsLatin(sentence, i, n) ? Latin : None;
        if (runs.empty() || (k != None && kind != None && k != kind)) {
            runs.emplace_back();
            sayable.push_back(false);
            kinds.push_back(None);
        }
        if (k != None) kind = kinds.back() = k;
        runs.back().append(sentence.substr(i, n));
        sayable.back() = sayable.back() || IsSayable(sentence, i, n);
        i += n;
    }
    std::vector<std::string> kept;
    for (size_t r = 0; r < runs.size(); ++r) {
        // Runs of marks or blanks only are dropped, so …… gives no run.
        if (!sayable[r]) continue;
        // The voice is chosen by the text: an English run keeps no full-width mark, which
        // would hand it to the Chinese voice.
        if (kinds[r] == Latin) runs[r] = AsciiMarks(runs[r]);
        std::string_view run = runs[r];
        while (!run.empty() && (run.front() == ' ' || run.front() == '\t')) run.remove_prefix(1);
        while (!run.empty() && (run.back() == ' ' || run.back() == '\t' || run.back() == '\r')) run.remove_suffix(1);
        kept.emplace_back(run);
    }
    return kept;
}

TextRange CoveringWord(std::string_view text, size_t position, const PhraseIndex& index,
                       const std::vector<std::string>& words) {
    // A position past the text or on a line break reads nothing.
    if (position >= text.size() || text[position] == '\n') return {};
    const size_t lineStart = position == 0 ? 0 : text.rfind('\n', position - 1) + 1;  // npos + 1 == 0
    size_t lineEnd = text.find('\n', position);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    if (IsTonePinyinLine(line)) return {};
    // The character under the click, found from the line's start so a trail byte is never
    // taken for a lead byte.
    std::vector<size_t> starts;
    // at and n start as the line's first byte and a one-byte width; the loop always overwrites
    // them, since position lies before lineEnd.
    size_t at = lineStart, n = 1;
    for (size_t i = lineStart; i < lineEnd;) {
        n = GbkCharLength(text, i);
        starts.push_back(i);
        if (position < i + n) {
            at = i;
            break;
        }
        i += n;
    }
    // Expands over ASCII letters and apostrophes within the line, so a click on the o of Tom's
    // returns Tom's.
    if (IsLatin(text, at, n)) {
        size_t from = at, to = at + 1;
        auto wordByte = [&](size_t i) { return std::isalpha(static_cast<unsigned char>(text[i])) || text[i] == '\''; };
        while (from > lineStart && wordByte(from - 1)) --from;
        while (to < lineEnd && wordByte(to)) ++to;
        return {from, to - from};
    }
    if (!IsChinese(text, at, n)) return {};
    // The clicked character itself is the result when no word covers it.
    TextRange best{at, n};
    // Dictionary words run up to a dozen characters; look that far back for one that covers
    // the click, leftmost start first.
    constexpr size_t kLongestWord = 12;
    // starts holds every character start up to and including the clicked one; only the last twelve
    // of them are tried.
    const size_t first = starts.size() > kLongestWord ? starts.size() - kLongestWord : 0;
    for (size_t s = first; s < starts.size(); ++s) {
        // ForEachWordAt gets only the text up to the line's end. A word from starts[s] covers the
        // click when it ends after at. Only a strictly longer word replaces best, and s rises, so
        // the leftmost of equal length wins. For a click on 天 in 春天来了, 春天 (4 bytes, from byte 0)
        // ends after byte 2 and wins; 天来 from byte 2 is no longer.
        index.ForEachWordAt(text.substr(0, lineEnd), starts[s], [&](size_t w) {
            const size_t length = words[w].size();
            if (starts[s] + length > at && length > best.length) best = {starts[s], length};
        });
    }
    return best;
}

}  // namespace szt
