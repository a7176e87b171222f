/*
 * Byte-level UTF-8 helpers that do not validate. The lead byte alone decides a character's length,
 * and a byte that cannot start a sequence, or a sequence cut off by the end of the text, is taken
 * as one byte. Utf8Chars, FirstCodePoint and AllHan share this rule through SequenceLength.
 * CodePointToUtf8 encodes in the other direction, and SplitNonEmpty is a plain string splitter
 * used by the parsers.
 */
#include "Utf8.h"

namespace szt::datagen {

namespace {
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // Continuation bytes (10xxxxxx) and invalid lead bytes count as length 1, so scanning always
    // moves forward.
    return 1;
}
}  // namespace

std::vector<std::string> Utf8Chars(std::string_view text) {
    std::vector<std::string> chars;
    for (size_t i = 0; i < text.size();) {
        size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
        // A sequence cut off by the end of the text, e.g. a lone 0xE6 as the last byte, is emitted
        // as one byte.
        if (i + n > text.size()) n = 1;
        chars.emplace_back(text.substr(i, n));
        i += n;
    }
    return chars;
}

char32_t FirstCodePoint(std::string_view text) {
    if (text.empty()) return 0;
    auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[i])); };
    size_t n = SequenceLength(static_cast<unsigned char>(text[0]));
    // A cut-off sequence decodes to its lead byte value alone.
    if (n > text.size()) return b(0);
    switch (n) {
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    default: return b(0);
    }
}

bool IsHanCharacter(std::string_view utf8Char) {
    char32_t cp = FirstCodePoint(utf8Char);
    // The basic CJK block is U+4E00–U+9FFF and extension A is U+3400–U+4DBF.
    return (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF);
}

bool AllHan(std::string_view text) {
    if (text.empty()) return false;
    for (const std::string& c : Utf8Chars(text))
        if (!IsHanCharacter(c)) return false;
    return true;
}

std::string CodePointToUtf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    // The `<=` allows a last round at the end of the text, which finds nothing and adds nothing.
    // So "a,,b" gives "a" and "b", and an empty text gives no pieces.
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace szt::datagen
