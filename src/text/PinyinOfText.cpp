#include "text/PinyinOfText.h"

#include <cstdio>

#include "text/Encoding.h"
#include "text/Annotation.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/LessonItems.h"
#include "text/ToneChange.h"
#include "text/PinyinPasses.h"
#include "text/Trim.h"

namespace szt {
namespace {

void PostProgress(const NoticeSink& progress, size_t value, int seconds) {
    char number[32];
    std::snprintf(number, sizeof number, "%zu", value);
    progress(3, Utf8ToGbk("正在获取拼音，进度:") + number + "%", seconds);
}

size_t RecordProgressValue(size_t record, size_t lineCount) {
    size_t v = (50 + 300 * record) / lineCount;
    return v >= 48 ? 100 : v + 50;
}

}  // namespace

// Progress notices land in a one-entry slot that the display tick empties; the rule posts
// one per word and per record, and only the last of a burst can reach the screen. Posting
// the first and the last of each pass keeps what is shown, and what a suppressed next
// notice swallows, without 120,000 postings.
void PostWordProgress(const NoticeSink& progress, size_t wordCount) {
    if (!progress || wordCount == 0) return;
    PostProgress(progress, 50 / wordCount, 1);
    if (wordCount > 1) PostProgress(progress, 50, 1);
}

void PostRecordProgress(const NoticeSink& progress, size_t charInfoLineCount) {
    if (!progress || charInfoLineCount == 0) return;
    const size_t records = (charInfoLineCount + 5) / 6;
    PostProgress(progress, RecordProgressValue(0, charInfoLineCount), 3);
    if (records > 1) PostProgress(progress, RecordProgressValue(records - 1, charInfoLineCount), 3);
}

std::string PinyinOfText(std::string_view text, const PinyinSources& sources, const NoticeSink& progress) {
    std::string t(text);
    if (!t.empty()) {
        t = ReplaceWordsByPinyin(t, sources.PhraseWords, sources.PhrasePinyins, sources.Phrases);
        PostWordProgress(progress, sources.PhraseWords.size());
    }
    t = Trim(t);
    if (!t.empty()) {
        t = ReplaceCharactersByReadings(t, sources.CharInfoLines, sources.Records);
        PostRecordProgress(progress, sources.CharInfoLines.size());
    }
    return Trim(t);
}

namespace {

/// Where a long line may be cut without changing its readings: after a sentence end once
/// the piece holds `size` bytes (words never reach across a mark).
size_t PieceEnd(std::string_view line, size_t from, size_t size) {
    static const std::string ends[] = {Utf8ToGbk("。"), Utf8ToGbk("！"), Utf8ToGbk("？"), Utf8ToGbk("；")};
    size_t pos = from;
    while (pos < line.size()) {
        const size_t n = GbkCharLength(line, pos);
        pos += n;
        if (pos - from < size || n != 2) continue;
        for (const auto& e : ends)
            if (line.substr(pos - 2, 2) == e) return pos;
    }
    return line.size();
}

/// The readings line of one cleaned line of text.
void AppendReadings(std::string_view piece, const PinyinSources& sources, const ReadingSuggester& suggester,
                    bool toneChange, std::string& out) {
    std::vector<std::string> numberReadings;
    auto items = SplitItems(piece, sources, &numberReadings);
    if (!items) return;
    std::vector<std::string> pinyins = PinyinOfItems(*items, sources, nullptr, &numberReadings);
    SettleAllWithSuggestions(suggester, *items, pinyins);
    if (toneChange) ApplyToneChanges(*items, pinyins, sources);
    for (size_t i = 0; i < items->size(); ++i) {
        const std::string& item = (*items)[i];
        const std::string& p = pinyins[i];
        // A character gets its reading after a blank; marks and other text stay in place, a
        // Latin word set off from the reading before it.
        if (!p.empty() && p != item) out.append(" ").append(p);
        else out.append(IsLatinItem(item) && !out.empty() && out.back() != ' ' ? " " : "").append(item);
    }
}

}  // namespace

std::string InterlinearPinyin(std::string_view text, const PinyinSources& sources, const ReadingSuggester& suggester,
                              const NoticeSink& progress, bool toneChange) {
    std::string result;
    result.reserve(text.size() * 4);
    bool any = false;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(from, end - from));
        for (std::string_view gone : {"\n", "\t", "\xA1\xA1", " "}) ReplaceAll(line, gone, "");
        any = any || !line.empty();
        std::string readings;
        for (size_t at = 0; at < line.size();) {
            const size_t pieceEnd = PieceEnd(line, at, size_t{1} << 14);
            AppendReadings(std::string_view(line).substr(at, pieceEnd - at), sources, suggester, toneChange, readings);
            at = pieceEnd;
        }
        result.append(line).append("\n").append(Trim(readings)).append("\n");
        from = end + 1;
    }
    if (any) {
        PostWordProgress(progress, sources.PhraseWords.size());
        PostRecordProgress(progress, sources.CharInfoLines.size());
    }
    return result;
}

}  // namespace szt
