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

}  // namespace szt
