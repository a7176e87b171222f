#pragma once
/// The text rules of dictation: which lines are read, the shuffle, the combo values and the
/// smart interval. All texts are GBK.
#include <string>
#include <string_view>
#include <vector>

namespace szt {

/// A pinyin line holds one of the lower-case letters a b d–q t u x y z as a character of its
/// own (c, r, s, v and w alone do not make a pinyin line).
bool IsPinyinLine(std::string_view line);

/// A line of pinyin as 汉字注音 writes it: tone-marked letters and no Chinese character. A
/// line of plain letters is English.
bool IsTonePinyinLine(std::string_view line);

/// The lines dictation reads: each line without "\n" and "\t", trimmed; empty and pinyin
/// lines dropped.
std::vector<std::string> DictationLines(std::string_view text);

/// The lines a spoken drill takes from a text: each line without "\n", "\t" and "\r",
/// trimmed; empty lines and pinyin lines dropped. Here a pinyin line is one with tone-marked
/// letters and no Chinese character (as 汉字注音 writes them): a line of plain letters is
/// English and stays.
std::vector<std::string> DrillLines(std::string_view text);

/// The lines of a text shuffled: each distinct line longer than one byte once, each followed
/// by "\n". Five rounds of placing every line into a random empty slot.
std::string ShuffleLines(std::string_view text);

/// The number of a combo text with its unit ("次", "秒") removed: the leading decimal digits,
/// 0 without any.
int ComboNumber(std::string text, std::string_view unitGbk);

struct PlayPlan {
    int playCount;
    int intervalMs;
};
/// Play count and interval for a spoken text at a smart-interval level (1–5): longer
/// sentences are read more often with longer pauses. Blanks and the punctuation marks do not
/// count towards the length.
PlayPlan SmartInterval(std::string_view spokenText, int level, const std::vector<std::string>& punctuationMarks);

}  // namespace szt
