#pragma once
/// Turning a lesson text into study material: its known characters and its dictionary
/// phrases.
///
///   ExtractCharacters(gbk("春天来了，春风吹。"), charInfoLines);  // 春 天 来 了 风 吹
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/PhraseIndex.h"

namespace szt {

/// Byte positions the character scan can record; later occurrences are not listed.
inline constexpr size_t kCharacterScanSlots = 100000;
/// Byte positions the phrase scan can record; an occurrence must start before the last one.
inline constexpr size_t kPhraseScanSlots = 10000;

/// The distinct known characters of `text` (the character line of each six-line record of
/// `charInfoLines`), in order of first appearance.
std::vector<std::string> ExtractCharacters(std::string_view text, const std::vector<std::string>& charInfoLines);

struct PhraseScanResult {
    std::vector<std::string> FoundPhrases;   ///< accepted phrases in dictionary order
    std::vector<std::string> LessonPhrases;  ///< the same, longest first
    std::vector<std::string> InTextOrder;    ///< the same, in order of position in the text
};

/// The dictionary phrases of `text`: words are tried longest first and each accepted one is
/// masked out, so a word inside an accepted phrase is never accepted. `index` must have been
/// built from `phraseWords`.
PhraseScanResult ScanPhrases(std::string_view text, const std::vector<std::string>& phraseWords,
                             const PhraseIndex& index);

/// Selection sort on byte length, longest first; equal lengths may change places.
void OrderLongestFirst(std::vector<std::string>& phrases);

}  // namespace szt
