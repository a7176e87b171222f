#pragma once
/// Character boundaries in GBK byte strings.
///
/// A lead byte 0x81–0xFE followed by a trail byte 0x40–0xFE (not 0x7F) is one two-byte
/// character; every other byte stands alone. Positions and lengths always count bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace szt {

/// Byte length (1 or 2) of the character that starts at `pos`.
inline size_t GbkCharLength(std::string_view s, size_t pos) {
    auto lead = static_cast<unsigned char>(s[pos]);
    if (lead >= 0x81 && lead <= 0xFE && pos + 1 < s.size()) {
        auto trail = static_cast<unsigned char>(s[pos + 1]);
        if (trail >= 0x40 && trail <= 0xFE && trail != 0x7F) return 2;
    }
    return 1;
}

/// True when `s` is exactly one two-byte (Chinese or full-width) character.
inline bool IsDoubleByteChar(std::string_view s) {
    return s.size() == 2 && GbkCharLength(s, 0) == 2;
}

/// True when `s` cannot join the text that follows it: its last character is not a lone
/// lead byte, which would pair with the next byte and shift every boundary after it.
bool EndsCleanly(std::string_view s);

/// Key of the character at `pos` of length `n`: a one-byte character is its byte, a
/// two-byte one its code (never below 0x8140), so both share one table of 65,536.
inline uint16_t CharacterKey(std::string_view s, size_t pos, size_t n) {
    return n == 2 ? static_cast<uint16_t>(static_cast<unsigned char>(s[pos]) << 8 | static_cast<unsigned char>(s[pos + 1]))
                  : static_cast<unsigned char>(s[pos]);
}

/// Splits `s` into its characters, in order.
std::vector<std::string> SplitCharacters(std::string_view s);

/// Number of characters in `s`.
size_t CountCharacters(std::string_view s);

}  // namespace szt
