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

/// Pairs of lines: a toned syllable, then the level-one characters read that way, in teaching
/// order, separated by blanks (at most `maxChars`). Syllables with one character are left out.
std::vector<std::string> BuildSamePronunciation(const CharacterTable& characters, size_t maxChars = 12);

/// One line per group of level-one characters that share a sound component (清 晴 请 情 ...),
/// separated by blanks, in teaching order; groups whose best-known character comes first
/// lead.
std::vector<std::string> BuildSimilarCharacters(const CharacterTable& characters, const ComponentTable& components,
                                                size_t maxChars = 8);

}  // namespace szt::datagen
