#pragma once
/// Where the wrong options of a test come from: the confusable pinyins, the look-alike lines
/// and the same-sound lines, and the one way every list of options is split.
///
///   SplitParts(gbk(" 已 巳  已 "), " ");                      // {"已", "巳"}
///   ConfusablePinyinsOf(lists.ConfusablePinyins, gbk("zhī"));  // "zī*zhí"
///   FindSimilarLine(similar, gbk("己"));                       // "己 已 巳"
///   FindSamePronunciationLine(same, gbk("变"), gbk("biàn"));   // "便 辨 变 遍"
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "store/PathTable.h"

namespace szt {

class CharacterFacts;
struct ReferenceLists;

/// Splits at every occurrence of `separator`; each part trimmed, empty parts and parts equal
/// to an earlier one dropped, the rest in order.
std::vector<std::string> SplitParts(std::string_view text, std::string_view separator);

/// The blank-separated words of a line, every one kept (a word's syllables, a character's
/// strokes repeat: 姥姥 lǎo lǎo, 三 横 横 横).
std::vector<std::string> SplitAtBlanks(std::string_view line);

/// The line after the first pinyin line (1st, 3rd, 5th … line) equal to the trimmed pinyin;
/// empty when none matches.
std::string ConfusablePinyinsOf(const std::vector<std::string>& confusableLines, std::string_view pinyin);

/// The first line that contains `text` (whole characters); empty when none does.
std::string FindSimilarLine(const std::vector<std::string>& similarLines, std::string_view text);

/// The first characters line (2nd, 4th … line) that contains `character` and whose pinyin
/// line before it equals `pinyin`; empty when none does.
std::string FindSamePronunciationLine(const std::vector<std::string>& sameSoundLines, std::string_view character,
                                      std::string_view pinyin);

/// The look-alike and same-sound lines, read on first use (while still empty) and kept; and
/// what a test knows of every character (levels, strokes, components), gathered on first use.
class CandidateLines {
public:
    explicit CandidateLines(const PathTable& paths);
    ~CandidateLines();
    const std::vector<std::string>& SimilarWordLines();
    const std::vector<std::string>& SamePronunciationLines();
    /// Built from `lists` the first time; `lists` must stay as they are while this lives.
    const CharacterFacts& Facts(const ReferenceLists& lists);

private:
    const PathTable& paths_;
    std::mutex mutex_;
    std::vector<std::string> similar_;
    std::vector<std::string> samePronunciation_;
    std::unique_ptr<CharacterFacts> facts_;
};

}  // namespace szt
