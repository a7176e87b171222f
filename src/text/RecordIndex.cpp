/*
 * Builds two 65536-entry tables keyed by a two-byte character's code: the line of its first record
 * and its record count. Every sixth line is read as a record's character.
 */
#include "text/RecordIndex.h"

#include "text/GbkChars.h"

namespace szt {

void RecordIndex::Build(const std::vector<std::string>& charInfoLines) {
    firstLine_.assign(65536, -1);
    counts_.assign(65536, 0);
    singleCharacters_ = true;
    for (size_t i = 0; i < charInfoLines.size(); i += 6) {
        const std::string& c = charInfoLines[i];
        if (c.empty()) continue;
        if (!IsDoubleByteChar(c)) {
            singleCharacters_ = false;
            continue;
        }
        const auto code = static_cast<uint16_t>(static_cast<unsigned char>(c[0]) << 8 | static_cast<unsigned char>(c[1]));
        if (firstLine_[code] < 0) firstLine_[code] = static_cast<int32_t>(i);
        ++counts_[code];
    }
    // Keeps the list's data pointer and size so Describes can later tell whether this index still
    // matches that exact list.
    source_ = charInfoLines.data();
    lineCount_ = charInfoLines.size();
    built_ = true;
}

}  // namespace szt
