#pragma once
/// Conversion between the in-memory GBK byte strings and UTF-8.
///
/// Every text the program holds is GBK; UTF-8 appears only at the store, file and terminal
/// boundaries. Conversion never fails: a character GBK cannot hold becomes "?" and a byte
/// sequence that is not valid GBK becomes U+FFFD, so the loss is visible.
///
///   std::string g = Utf8ToGbk("春天");   // "\xB4\xBA\xCC\xEC"
///   std::string u = GbkToUtf8(g);        // "春天"
#include <string>
#include <string_view>

namespace szt {

std::string Utf8ToGbk(std::string_view utf8);
std::string GbkToUtf8(std::string_view gbk);

/// True when `utf8` converts to GBK without any replacement.
bool FitsGbk(std::string_view utf8);

/// The store boundary's names: the program's "ANSI" text is GBK.
inline std::string AnsiToUtf8(std::string_view gbk) { return GbkToUtf8(gbk); }
inline std::string Utf8ToAnsi(std::string_view utf8) { return Utf8ToGbk(utf8); }

/// Converts into a fixed buffer of `capacity` bytes, zero-terminated. When the converted text
/// and its terminating zero do not fit, writes nothing and returns false.
bool AnsiToUtf8(std::string_view gbk, char* buffer, size_t capacity);

}  // namespace szt
