/*
 * Every function walks the string forward from byte 0 with GbkCharLength, so a boundary is known
 * only by scanning from the start.
 */
#include "text/GbkChars.h"

namespace szt {

std::vector<std::string> SplitCharacters(std::string_view s) {
    std::vector<std::string> out;
    for (size_t pos = 0; pos < s.size();) {
        size_t n = GbkCharLength(s, pos);
        out.emplace_back(s.substr(pos, n));
        pos += n;
    }
    return out;
}

bool EndsCleanly(std::string_view s) {
    size_t last = 0;
    for (size_t pos = 0; pos < s.size();) {
        last = pos;
        pos += GbkCharLength(s, pos);
    }
    const auto b = s.empty() ? 0u : static_cast<unsigned char>(s[last]);
    // Only a one-byte last character whose byte is in the lead range 0x81–0xFE fails; an empty
    // string passes.
    return s.empty() || GbkCharLength(s, last) == 2 || b < 0x81 || b > 0xFE;
}

size_t CountCharacters(std::string_view s) {
    size_t count = 0;
    for (size_t pos = 0; pos < s.size(); pos += GbkCharLength(s, pos)) ++count;
    return count;
}

}  // namespace szt
