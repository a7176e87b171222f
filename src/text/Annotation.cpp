#include "text/Annotation.h"

#include <algorithm>

#include "text/Encoding.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/LessonItems.h"
#include "text/Mask.h"
#include "text/PinyinOfText.h"
#include "text/PinyinPasses.h"
#include "text/Trim.h"

namespace szt {
namespace {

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
        std::vector<std::string> numberReadings;
        if (auto items = SplitItems(lessonText.substr(from, end - from), sources, &numberReadings)) {
            list += AnnotatedList(*items, PinyinOfItems(*items, sources, nullptr, &numberReadings));
            any = true;
        }
        from = end;
    }
    if (!any) return std::nullopt;
    return list;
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

std::optional<std::vector<std::string>> SplitItems(std::string_view lessonText, const PinyinSources& sources,
                                                   std::vector<std::string>* numberReadings, NumberStyle numbers) {
    if (lessonText.empty()) return std::nullopt;
    std::vector<std::string> items;
    if (numberReadings) numberReadings->clear();
    ForEachLessonItem(lessonText, sources.PunctuationMarks, numbers, [&](const LessonItem& item) {
        items.emplace_back(item.text);
        if (!numberReadings) return;
        if (!item.reading.empty()) numberReadings->resize(items.size());
        if (!item.reading.empty()) numberReadings->back() = std::string(item.reading);
    });
    if (numberReadings) numberReadings->resize(items.size());
    return items;
}

std::vector<std::string> PinyinOfItems(const std::vector<std::string>& items, const PinyinSources& sources,
                                       const NoticeSink* progress, const std::vector<std::string>* numberReadings) {
    // Indexes built once here when the sources bring none, not once per run.
    PhraseIndex ownPhrases;
    const PhraseIndex* phrases = sources.Phrases;
    if (!phrases || phrases->WordCount() != sources.PhraseWords.size()) {
        ownPhrases.Build(sources.PhraseWords);
        phrases = &ownPhrases;
    }
    RecordIndex ownRecords;
    const RecordIndex* records = sources.Records;
    if (!records || !records->Describes(sources.CharInfoLines)) {
        ownRecords.Build(sources.CharInfoLines);
        records = &ownRecords;
    }
    const std::vector<std::string> marks = ItemMarks(sources.PunctuationMarks);
    auto hasRecord = [&](const std::string& item) {
        return IsDoubleByteChar(item) && records->RecordCount(CharacterKey(item, 0, 2)) > 0;
    };
    std::vector<std::string> pinyins(items.size());
    for (size_t i = 0; i < items.size();) {
        const std::string& item = items[i];
        if (!hasRecord(item)) {
            // A Latin word or a character without readings prints no pinyin; a mark, a break,
            // a blank or a lost character (〓) is its own pinyin, as the lists have always
            // shown them.
            const bool silent = IsLatinItem(item) || (IsDoubleByteChar(item) && item != ReplacementChar &&
                                                      std::find(marks.begin(), marks.end(), item) == marks.end());
            pinyins[i++] = silent ? std::string() : item;
            continue;
        }
        // A run of characters: words can only lie within it.
        size_t end = i;
        std::string run;
        while (end < items.size() && hasRecord(items[end])) run += items[end++];
        std::string t = Trim(ReplaceWordsByPinyin(run, sources.PhraseWords, sources.PhrasePinyins, phrases));
        t = Trim(ReplaceCharactersByReadings(t, sources.CharInfoLines, records));
        std::vector<std::string> syllables;
        for (size_t from = 0; from < t.size();) {
            size_t blank = t.find(' ', from);
            if (blank == std::string::npos) blank = t.size();
            if (blank > from) syllables.push_back(t.substr(from, blank - from));
            from = blank + 1;
        }
        for (size_t k = i; k < end; ++k) {
            pinyins[k] = syllables.size() == end - i
                             ? syllables[k - i]
                             : JoinedReadings(GetReadings(sources.CharInfoLines, items[k]));
        }
        i = end;
    }
    if (numberReadings)
        for (size_t k = 0; k < items.size() && k < numberReadings->size(); ++k)
            if (!(*numberReadings)[k].empty()) pinyins[k] = (*numberReadings)[k];
    if (progress) {
        PostWordProgress(*progress, sources.PhraseWords.size());
        PostRecordProgress(*progress, sources.CharInfoLines.size());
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
