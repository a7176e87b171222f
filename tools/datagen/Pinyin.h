#pragma once
/// Pinyin syllables: numbered (CC-CEDICT "yin2") to tone-marked ("yín"), tone split and join,
/// and the citation tones of 一 and 不.
///
///   NumberedToMarked("lu:4")   // "lǜ"
///   SplitTone("háng")          // {"hang", 2}
#include <string>
#include <string_view>
#include <vector>

namespace szt::datagen {

struct ToneSplit {
    std::string plain;  ///< lower case, "ü" kept
    int tone = 0;       ///< 1-4, 0 for the neutral tone
};

/// One numbered syllable to its marked form; "u:" and "v" become "ü", "r5" (erhua) becomes "er".
/// Empty when the text is not a syllable (letters, digits, symbols of a dictionary entry).
std::string NumberedToMarked(std::string_view numbered);

ToneSplit SplitTone(std::string_view marked);
std::string JoinTone(std::string_view plain, int tone);

/// Gives 一 and 不 their own tones back where a source wrote the changed tone of connected
/// speech (yí/yì → yī, bú → bù). `chars` and `syllables` run in parallel.
void RestoreCitationTones(const std::vector<std::string>& chars, std::vector<std::string>& syllables);

/// True for a lower-case syllable made of pinyin letters with at most one tone mark.
bool IsMarkedSyllable(std::string_view text);

}  // namespace szt::datagen
