#include "text/PinyinOfText.h"

#include <cstdio>

#include "text/Encoding.h"
#include "text/GbkSearch.h"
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

std::string InterlinearPinyin(std::string_view text, const PinyinSources& sources, const NoticeSink& progress) {
    std::string result;
    result.reserve(text.size() * 4);
    bool wordPass = false, recordPass = false;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(from, end - from));
        for (std::string_view gone : {"\n", "\t", "\xA1\xA1", " "}) ReplaceAll(line, gone, "");
        wordPass = wordPass || !line.empty();
        std::string pinyin = PinyinOfText(line, sources, {});
        recordPass = recordPass || !Trim(line).empty();
        result.append(line).append("\n").append(pinyin).append("\n");
        from = end + 1;
    }
    if (wordPass) PostWordProgress(progress, sources.PhraseWords.size());
    if (recordPass) PostRecordProgress(progress, sources.CharInfoLines.size());
    return result;
}

}  // namespace szt
