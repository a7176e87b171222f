/*
 * Finds a character by comparing only every sixth line, the first of each record, then returns the
 * record line at the enum's offset from it.
 */
#include "store/CharacterRecords.h"

#include "text/Trim.h"

namespace szt {

std::optional<size_t> FindCharacterRecord(const std::vector<std::string>& charInfoLines, std::string_view character) {
    for (size_t i = 0; i < charInfoLines.size(); i += kRecordStride)
        if (charInfoLines[i] == character) return i;
    return std::nullopt;
}

std::string CharacterRecordLine(const std::vector<std::string>& charInfoLines, std::string_view character,
                                RecordLine line) {
    auto at = FindCharacterRecord(charInfoLines, character);
    if (!at) return {};
    size_t index = *at + static_cast<size_t>(line);
    // A record cut short by the end of the list reads as empty.
    return index < charInfoLines.size() ? Trim(charInfoLines[index]) : std::string();
}

}  // namespace szt
