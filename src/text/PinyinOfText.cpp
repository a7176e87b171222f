#include "text/PinyinOfText.h"

#include <cstdio>

#include "text/Encoding.h"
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
        t = ReplaceCharactersByReadings(t, sources.CharInfoLines);
        PostRecordProgress(progress, sources.CharInfoLines.size());
    }
    return Trim(t);
}

}  // namespace szt
