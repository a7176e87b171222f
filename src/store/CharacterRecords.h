#pragma once
/// Lookups in the six-line character records of HanZiInfo.data: character, readings,
/// radical, stroke count, synonyms, antonyms.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace szt {

enum class RecordLine { Character = 0, Readings = 1, Radical = 2, Strokes = 3, Synonyms = 4, Antonyms = 5 };
inline constexpr size_t kRecordStride = 6;

/// Index of the first line of the first record whose character line equals `character`.
std::optional<size_t> FindCharacterRecord(const std::vector<std::string>& charInfoLines, std::string_view character);

/// One line of a character's record, trimmed; empty when the character has no record.
std::string CharacterRecordLine(const std::vector<std::string>& charInfoLines, std::string_view character,
                                RecordLine line);

}  // namespace szt
