#pragma once
/// Character-level helpers for the UTF-8 texts the open sources are written in.
#include <string>
#include <string_view>
#include <vector>

namespace szt::datagen {

/// The characters of `text`, each as its UTF-8 bytes; invalid bytes become single-byte pieces.
std::vector<std::string> Utf8Chars(std::string_view text);

/// The code point of the first character of `text` (0 when empty).
char32_t FirstCodePoint(std::string_view text);

/// A CJK unified ideograph (the basic block and extension A), the characters a word may hold.
bool IsHanCharacter(std::string_view utf8Char);

/// True when every character of `text` is a CJK ideograph; false for an empty text.
bool AllHan(std::string_view text);

std::string CodePointToUtf8(char32_t cp);

/// Splits at runs of `separator`, dropping empty pieces.
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);

}  // namespace szt::datagen
