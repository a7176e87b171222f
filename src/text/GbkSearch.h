#pragma once
/// Substring search and replacement on GBK byte strings.
///
/// A match only ever starts on a character boundary, so searching for 天 (CC EC) never
/// matches the trail byte of one character followed by the lead byte of the next.
#include <cstddef>
#include <string>
#include <string_view>

namespace szt {

inline constexpr size_t npos = std::string::npos;

/// Byte position of the first occurrence of `needle` at or after `from`, or npos. `from`
/// must be a character boundary. An empty needle is found at `from`.
size_t Find(std::string_view haystack, std::string_view needle, size_t from = 0);

/// True when `needle` occurs in `haystack`.
inline bool Contains(std::string_view haystack, std::string_view needle) {
    return Find(haystack, needle) != npos;
}

/// Replaces every non-overlapping occurrence of `from` (scanning left to right) by `to`;
/// returns the number replaced. An empty `from` replaces nothing.
size_t ReplaceAll(std::string& text, std::string_view from, std::string_view to);

}  // namespace szt
