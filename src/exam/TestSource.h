#pragma once
/// The characters a test is made on.
#include <string>
#include <vector>

namespace szt {

/// The test characters of a text: every line whose trimmed text is one double-byte
/// character, in order. The text may be GBK or UTF-8.
std::vector<std::string> TestCharactersOfText(const std::string& raw);

/// The test characters of the file "汉字.txt" in the working folder; empty when it is absent.
/// Without the file, the single characters of `fallback` (the current character list).
std::vector<std::string> ReadTestCharacters(const std::vector<std::string>& fallback);

}  // namespace szt
