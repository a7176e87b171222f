#pragma once
/// What 播放 reads in the reading view: its text cut into sentences, each with the place it
/// stands in the text, and the runs a sentence is spoken in (Chinese with the Chinese voice,
/// English with the English one). Pinyin lines are not read. All texts are GBK; positions
/// count bytes of the view's text.
///
///   auto sentences = SplitReadingSentences(Utf8ToGbk("春天来了。小草绿了！\nHello, Tom."));
///   // 春天来了。 | 小草绿了！ | Hello, Tom.
///   VoiceRuns(Utf8ToGbk("我爱apple。"));   // 我爱 | apple。
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace szt {

class PhraseIndex;

struct ReadingSentence {
    size_t start = 0;   ///< first byte in the text
    size_t length = 0;  ///< bytes, closing marks included
    size_t line = 0;    ///< 0-based line of the text
    /// Blank lines between the sentence before and this one (0 for the first sentence).
    int blankLinesBefore = 0;
};

/// The sentences of a text in order. A sentence ends after 。！？；… (and ASCII ! ? ; or a
/// full stop before a blank), taking the closing quotes and brackets after them, and at the
/// end of its line. Leading blanks are left out; a piece with nothing to say (only marks and
/// blanks) is no sentence. Pinyin lines (tone marks and no Chinese character) are skipped.
std::vector<ReadingSentence> SplitReadingSentences(std::string_view text);

/// The 0-based indexes of the text's pinyin lines.
std::vector<size_t> PinyinLineIndexes(std::string_view text);

/// The index of the sentence that holds `position`, else of the first after it; the count of
/// sentences when none follows.
size_t SentenceAt(const std::vector<ReadingSentence>& sentences, size_t position);

/// A sentence cut where Chinese meets English: every run holds Chinese characters or Latin
/// letters, not both; digits, marks and blanks stay with the run they stand in. Runs are
/// trimmed, and a run with nothing to say is dropped.
std::vector<std::string> VoiceRuns(std::string_view sentence);

struct TextRange {
    size_t start = 0;
    size_t length = 0;
    bool operator==(const TextRange&) const = default;
};

/// What a click at `position` reads: on a Chinese character, the longest dictionary word of
/// `words` in the text that covers it (the leftmost of equal length), else the character; on
/// a Latin letter, the English word around it. A mark, a blank or a pinyin line reads
/// nothing (length 0).
TextRange CoveringWord(std::string_view text, size_t position, const PhraseIndex& index,
                       const std::vector<std::string>& words);

}  // namespace szt
