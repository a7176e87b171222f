#pragma once
/// Conversion between the in-memory GBK byte strings and UTF-8.
///
/// Every text the program holds is GBK; UTF-8 appears only at the store, file and terminal
/// boundaries. Conversion never fails: a character GBK cannot hold becomes ReplacementChar
/// "〓" and a byte sequence that is not valid GBK becomes U+FFFD, so the loss is visible.
/// "〓" rather than "?": a question mark is punctuation, and the line tools would break a
/// sentence at every lost character.
///
///   std::string g = Utf8ToGbk("春天");   // "\xB4\xBA\xCC\xEC"
///   std::string u = GbkToUtf8(g);        // "春天"
///   Replacements r;
///   Utf8ToGbk("春😀", &r);               // "春〓", r.count 1, r.first {"😀"}
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace szt {

/// 〓 (GBK A1 FE), the mark left where a character could not be kept.
inline constexpr std::string_view ReplacementChar = "\xA1\xFE";

/// What a conversion replaced: how many, and the first few pieces replaced (UTF-8
/// characters as they were; bytes that were not GBK as hex, e.g. "\\x81").
struct Replacements {
    static constexpr size_t kShown = 5;
    size_t count = 0;
    std::vector<std::string> first;
};

std::string Utf8ToGbk(std::string_view utf8, Replacements* replaced = nullptr);
std::string GbkToUtf8(std::string_view gbk);

/// Raw GBK input made valid: every byte sequence that is not GBK becomes ReplacementChar,
/// so it stands as a character of its own instead of pairing with its neighbours.
std::string CleanGbk(std::string_view raw, Replacements* replaced = nullptr);

/// True when `utf8` converts to GBK without any replacement.
bool FitsGbk(std::string_view utf8);

/// The replaced pieces named in ASCII, for text that is itself GBK and so cannot show them:
/// a character as its code point ("U+1F600"), bytes as their hex; " …" when there were more.
///   ReplacementNames({2, {"😀", "\\x81"}})   // "U+1F600 \\x81"
std::string ReplacementNames(const Replacements& replaced);

/// The store boundary's names: the program's "ANSI" text is GBK.
inline std::string AnsiToUtf8(std::string_view gbk) { return GbkToUtf8(gbk); }
inline std::string Utf8ToAnsi(std::string_view utf8) { return Utf8ToGbk(utf8); }

/// Converts into a fixed buffer of `capacity` bytes, zero-terminated. When the converted text
/// and its terminating zero do not fit, writes nothing and returns false.
bool AnsiToUtf8(std::string_view gbk, char* buffer, size_t capacity);

}  // namespace szt
