#pragma once
/// The two Unihan fields that give the character list of the images: the position of a
/// character in 通用规范汉字表 (kTGH; positions 1-3500 are level 1) and its readings there
/// (kTGHZ2013, tone-marked, most common first).
///
///   auto positions = ParseTablePositions("U+4E00\tkTGH\t2013:0001\n");  // {U'一', 1}
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace szt::datagen {

/// Code point → position in the 2013 table.
std::map<char32_t, int> ParseTablePositions(std::string_view otherMappings);
/// Code point → readings, in the order given (a reading listed twice is kept once).
std::map<char32_t, std::vector<std::string>> ParseTableReadings(std::string_view readings);

/// The whole content of a bzip2-compressed file; throws std::runtime_error on failure.
std::string ReadBzip2File(const std::string& path);

}  // namespace szt::datagen
