#include "text/Annotation.h"

#include <algorithm>

#include "text/Encoding.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/Mask.h"
#include "text/PinyinOfText.h"
#include "text/PinyinPasses.h"
#include "text/Trim.h"

namespace szt {
namespace {

constexpr std::string_view kNumerals[] = {"\xC1\xE3", "\xD2\xBB", "\xB6\xFE", "\xC8\xFD", "\xCB\xC4",
                                          "\xCE\xE5", "\xC1\xF9", "\xC6\xDF", "\xB0\xCB", "\xBE\xC5"};  // 零…九

/// A character lost in conversion (〓) is an item of its own with itself as its pinyin, as a
/// punctuation mark is: glued to a neighbour it would end up inside that item's reading.
void StandAlone(std::string& t, std::string_view mark) { ReplaceAll(t, mark, "\n" + std::string(mark) + "\n"); }

bool IsBlankByte(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\xA1'; }

/// The places a lesson may be cut into pieces without changing its items or their pinyin:
/// a line break, and a sentence end that stands as an item of its own and that no
/// dictionary word holds (a word could otherwise reach across it).
struct PieceCuts {
    std::vector<std::string> marks{"\n"};

    explicit PieceCuts(const PinyinSources& sources) {
        for (std::string_view end : {"\xA1\xA3", "\xA3\xA1", "\xA3\xBF", "\xA3\xBB"}) {  // 。！？；
            const auto& p = sources.PunctuationMarks;
            if (std::find(p.begin(), p.end(), end) == p.end()) continue;
            bool inWord = false;
            for (const auto& w : sources.PhraseWords) inWord = inWord || Find(w, end) != npos;
            if (!inWord) marks.emplace_back(end);
        }
    }

    /// Where the piece starting at `from` ends: after the first cut mark past `from + size`
    /// whose two neighbouring bytes on each side are no blank, no break and no half of a
    /// full-width blank, so that runs of breaks and blanks stay whole. The text's end when
    /// there is none.
    size_t PieceEnd(std::string_view text, size_t from, size_t size) const {
        size_t start = from;  // a character boundary, as Find needs
        while (start < text.size() && start < from + size) start += GbkCharLength(text, start);
        size_t best = text.size();
        for (const auto& mark : marks) {
            for (size_t at = Find(text, mark, start); at != npos && at < best;
                 at = Find(text, mark, at + mark.size())) {
                const size_t after = at + mark.size();
                if (at < 2 || after + 2 > text.size()) continue;
                if (!IsBlankByte(text[at - 2]) && !IsBlankByte(text[at - 1]) && !IsBlankByte(text[after]) &&
                    !IsBlankByte(text[after + 1])) {
                    best = after;
                    break;
                }
            }
        }
        return best;
    }
};

}  // namespace

std::optional<std::string> AnnotateLessonText(std::string_view lessonText, const PinyinSources& sources,
                                              size_t pieceBytes) {
    const PieceCuts cuts(sources);
    std::string list;
    bool any = false;
    for (size_t from = 0; from < lessonText.size();) {
        const size_t end = cuts.PieceEnd(lessonText, from, pieceBytes);
        if (auto items = SplitItems(lessonText.substr(from, end - from), sources)) {
            list += AnnotatedList(*items, PinyinOfItems(*items, sources, nullptr));
            any = true;
        }
        from = end;
    }
    if (!any) return std::nullopt;
    return list;
}

void DigitsToNumerals(std::string& text) {
    for (char d = '0'; d <= '9'; ++d) ReplaceAll(text, std::string_view(&d, 1), kNumerals[d - '0']);
}

std::vector<std::string> TrimmedLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line = Trim(text.substr(start, end - start));
        if (!line.empty()) lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::string SplitTokens(std::string_view text, const std::vector<std::string>& charInfoLines,
                        const std::vector<std::string>& punctuationMarks, const RecordIndex* records) {
    std::string t = BreakBeforeRecordCharacters(text, charInfoLines, records);
    for (const auto& p : punctuationMarks) ReplaceAll(t, p, "\n" + p);
    ReplaceAll(t, MaskChar, "\n" + std::string(MaskChar));
    return t;
}

std::optional<std::vector<std::string>> SplitItems(std::string_view lessonText, const PinyinSources& sources) {
    std::string t(lessonText);
    for (std::string_view breaker : {"\n", "\t", "\r"}) ReplaceAll(t, breaker, "#");
    ReplaceAll(t, "##", "#");
    ReplaceAll(t, "##", "#");
    if (t.empty()) return std::nullopt;

    ReplaceAll(t, "\xA1\xA1", " ");  // full-width blank
    t = CollapseBlanks(std::move(t));
    ReplaceAll(t, " ", "&");
    // The text now has no line break left: it is one line, kept and closed by a break.
    t += "\n";
    DigitsToNumerals(t);
    for (const auto& p : sources.PunctuationMarks) ReplaceAll(t, p, "\n" + p + "\n");
    StandAlone(t, ReplacementChar);
    ReplaceAll(t, "#", "\n#\n");
    ReplaceAll(t, "&", "\n&\n");
    return TrimmedLines(SplitTokens(t, sources.CharInfoLines, sources.PunctuationMarks, sources.Records));
}

std::vector<std::string> PinyinOfItems(const std::vector<std::string>& items, const PinyinSources& sources,
                                       const NoticeSink* progress) {
    std::string t;
    for (const auto& i : items) t += i;
    t = Trim(ReplaceWordsByPinyin(t, sources.PhraseWords, sources.PhrasePinyins, sources.Phrases));
    if (progress) PostWordProgress(*progress, sources.PhraseWords.size());
    t = Trim(ReplaceCharactersByReadings(t, sources.CharInfoLines, sources.Records));
    if (progress) PostRecordProgress(*progress, sources.CharInfoLines.size());
    for (const auto& p : sources.PunctuationMarks) ReplaceAll(t, p, "\n" + p + "\n");
    StandAlone(t, ReplacementChar);
    ReplaceAll(t, "#", "\n#\n");
    ReplaceAll(t, "&", "\n&\n");
    ReplaceAll(t, " ", "\n\n");
    std::vector<std::string> pinyins = TrimmedLines(t);
    if (pinyins.size() != items.size()) {
        pinyins.clear();
        for (const auto& i : items) pinyins.push_back(GetReadings(sources.CharInfoLines, i));
    }
    return pinyins;
}

std::string GetReadings(const std::vector<std::string>& charInfoLines, std::string_view character) {
    for (size_t i = 0; i < charInfoLines.size(); i += 6)
        if (charInfoLines[i] == character) return i + 1 < charInfoLines.size() ? Trim(charInfoLines[i + 1]) : "";
    return {};
}

std::string AnnotatedList(const std::vector<std::string>& items, const std::vector<std::string>& pinyins) {
    std::string out;
    for (size_t i = 0; i < items.size() && i < pinyins.size(); ++i) out += items[i] + "(" + pinyins[i] + ")\n";
    return out;
}

bool HasUnsettledPolyphone(std::string_view text) {
    size_t star = text.find('*');
    return star != std::string_view::npos && star > 0;
}

}  // namespace szt
