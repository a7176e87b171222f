#pragma once
/// Toneless pinyin syllables said with the phones of the English acoustic model, so that the
/// English recogniser can pick a spoken Chinese answer out of a few. Sounds English lacks (ü,
/// the vowel of zi/zhi, the e of ge) get several approximations, each a pronunciation of its
/// own.
#include <string>
#include <string_view>
#include <vector>

namespace szt {

/// The phone strings of one syllable ("chun", "lv", "nü", "shi4"; tone digits are ignored),
/// first the closest; empty for a text that is not a syllable.
std::vector<std::string> SyllablePhones(std::string_view syllable);

/// The phone strings of a word of syllables separated by blanks: every combination of the
/// syllables' approximations, at most `limit` of them.
std::vector<std::string> WordPhones(std::string_view syllables, size_t limit = 8);

}  // namespace szt
