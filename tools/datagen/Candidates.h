#pragma once
/// Distractor lists for tests and games: confusable pinyin, same-sound characters and
/// look-alike characters.
#include <string>
#include <vector>

#include "CharacterTable.h"
#include "Components.h"

namespace szt::datagen {

/// Pairs of lines: a toned syllable, then its confusable syllables joined by "*" — initials
/// z/zh c/ch s/sh n/l f/h, finals an/ang en/eng in/ing (same tone), then the other tones.
/// Only syllables that some character reads are offered.
std::vector<std::string> BuildConfusablePinyin(const CharacterTable& characters);

/// The confusable syllables of one toned syllable among `known` toned syllables.
std::vector<std::string> ConfusableSyllables(const std::string& syllable, const std::vector<std::string>& known);

/// A character with its toned readings.
struct SoundEntry {
    std::string character;
    std::vector<std::string> readings;
};

/// Pairs of lines: a toned syllable, then the characters of `entries` (in their order) read
/// that way, separated by blanks, at most `maxChars`. A test question offers the character
/// with four others, so a line with fewer than `minChars` goes on with the characters of the
/// syllable's other tones, then those of its confusable syllables (zh/z, an/ang, …): a pupil
/// tells 春 from 纯 and 村 by the word, where 中 or 国 would be no question at all. A syllable
/// whose line holds one character only is left out.
std::vector<std::string> SameSoundLines(const std::vector<SoundEntry>& entries, size_t maxChars = 12,
                                        size_t minChars = 5);

/// SameSoundLines of the level-one characters in teaching order.
std::vector<std::string> BuildSamePronunciation(const CharacterTable& characters, size_t maxChars = 12);

/// One line per group of level-one characters that share a sound component (清 晴 请 情 ...),
/// separated by blanks, in teaching order; groups whose best-known character comes first
/// lead.
std::vector<std::string> BuildSimilarCharacters(const CharacterTable& characters, const ComponentTable& components,
                                                size_t maxChars = 8);

}  // namespace szt::datagen
