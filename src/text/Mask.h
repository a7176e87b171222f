#pragma once
/// The mask character 鄹 replaces matched text so that byte positions stay put and the
/// masked part cannot match again.
#include <cstddef>
#include <string>
#include <string_view>

namespace szt {

inline constexpr std::string_view MaskChar = "\xDB\xB8";  // 鄹

/// n/2 copies of MaskChar, the mask of an n-byte match.
std::string MakeMask(size_t byteLength);

}  // namespace szt
