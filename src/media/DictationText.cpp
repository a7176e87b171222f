/*
 * Applies the GBK text rules of dictation and keeps no shared state. Lines come from SplitLines
 * and are then cleaned and filtered. The pinyin tests walk each line with GbkCharLength, so the
 * trail byte of a two-byte character is never taken for a letter. ShuffleLines, ComboNumber and
 * SmartInterval are separate from the line filters.
 */
#include "media/DictationText.h"

#include <cstdlib>
#include <ctime>

#include "text/Encoding.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt {
namespace {

// "a\n\nb\n" gives "a", "", "b": empty lines between newlines are kept, an empty tail is not, and
// "" gives no line at all.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            if (start < text.size()) lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

bool IsPinyinLine(std::string_view line) {
    static constexpr std::string_view kLetters = "abdefghijklmnopqtuxyz";
    for (size_t i = 0; i < line.size();) {
        const size_t n = GbkCharLength(line, i);
        if (n == 1 && kLetters.find(line[i]) != std::string_view::npos) return true;
        i += n;
    }
    return false;
}

bool IsTonePinyinLine(std::string_view line) {
    bool chinese = false, toneMarks = false;
    for (size_t i = 0; i < line.size();) {
        const size_t n = GbkCharLength(line, i);
        if (n == 2) {
            // GBK keeps the tone-marked pinyin letters in row A8; characters begin at B0.
            const unsigned char lead = static_cast<unsigned char>(line[i]);
            toneMarks = toneMarks || lead == 0xA8;
            chinese = chinese || lead >= 0xB0;
        }
        i += n;
    }
    // Two-byte characters from other rows below B0 change neither flag, so a line of only
    // full-width punctuation is not pinyin.
    return toneMarks && !chinese;
}

std::vector<std::string> DrillLines(std::string_view text) {
    std::vector<std::string> kept;
    for (std::string line : SplitLines(text)) {
        ReplaceAll(line, "\t", "");
        ReplaceAll(line, "\r", "");
        line = Trim(line);
        if (!line.empty() && !IsTonePinyinLine(line)) kept.push_back(std::move(line));
    }
    return kept;
}

std::vector<std::string> DictationLines(std::string_view text) {
    std::vector<std::string> kept;
    for (std::string line : SplitLines(text)) {
        ReplaceAll(line, "\t", "");
        ReplaceAll(line, "\r", "");
        line = Trim(line);
        if (!line.empty() && !IsPinyinLine(line)) kept.push_back(std::move(line));
    }
    return kept;
}

std::string ShuffleLines(std::string_view text) {
    std::string current(text);
    // Each round splits the previous round's output, so duplicates and one-byte lines go in the
    // first round and later rounds only reorder.
    for (int round = 0; round < 5; ++round) {
        std::vector<std::string> list;
        for (const std::string& line : SplitLines(current)) {
            if (line.size() <= 1) continue;
            bool seen = false;
            for (const std::string& l : list) seen = seen || l == line;
            if (!seen) list.push_back(line);
        }
        const int n = static_cast<int>(list.size());
        std::vector<std::string> slots(list.size());
        std::vector<bool> used(list.size(), false);
        for (const std::string& entry : list) {
            int d = 0;
            for (unsigned b = 0;; ++b) {
                // The seed is the current second plus b*b, so within one second the b-th draw
                // gives the same slot for every entry, and an entry whose slot is taken moves on
                // to the next b.
                std::srand(static_cast<unsigned>(std::time(nullptr)) + b * b);
                d = std::rand() % n;
                if (!used[d]) break;
                // The draws could miss the last free slot for a long time: take it.
                if (b > 100000) {
                    while (used[d]) d = (d + 1) % n;
                    break;
                }
            }
            used[d] = true;
            slots[d] = entry;
        }
        current.clear();
        for (const std::string& s : slots) current += s + "\n";
    }
    return current;
}

int ComboNumber(std::string text, std::string_view unitGbk) {
    ReplaceAll(text, unitGbk, "");
    // "5次x" becomes "5x" and gives 5; text with no leading digit gives 0.
    return std::atoi(text.c_str());
}

PlayPlan SmartInterval(std::string_view spokenText, int level, const std::vector<std::string>& punctuationMarks) {
    std::string t(spokenText);
    ReplaceAll(t, " ", "");
    // The full-width blank is converted to GBK so it matches the GBK text.
    ReplaceAll(t, Utf8ToGbk("　"), "");
    for (const std::string& mark : punctuationMarks)
        if (!mark.empty()) ReplaceAll(t, mark, "");
    const int length = static_cast<int>(t.size());
    const int s = level;
    if (length < 5) return {s, s * 1000};
    if (length < 10) return {s + 1, (s + 1) * 1000};
    // Level 2 with "第1句。一二三四五六七八九十": without "。" it is 25 bytes, so count = (25 - 10) / 10 + 2*2 -
    // 1 = 4 and the interval is (4 + 4 - 4) * 1000 = 4000 ms.
    const int count = (length - 10) / 10 + 2 * s - 1;
    return {count, (count + 2 * s - 4) * 1000};
}

}  // namespace szt
