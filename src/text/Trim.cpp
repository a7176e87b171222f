/*
 * Copies the view without leading and trailing whitespace; an empty or all-blank input gives an
 * empty string.
 */
#include "text/Trim.h"

namespace szt {

std::string Trim(std::string_view s) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(blanks);
    return std::string(s.substr(first, last - first + 1));
}

}  // namespace szt
