#pragma once
// Generated reference data of realistic size for the pinyin benchmarks: character records
// with toned readings, dictionary words longest first with their pinyin, and lesson texts
// made of dictionary words, single characters and punctuation.
#include <cstddef>
#include <string>
#include <vector>

namespace szt::bench {

struct PinyinData {
    std::vector<std::string> charInfoLines;  ///< six lines per record
    std::vector<std::string> words, pinyins;
    std::vector<std::string> marks;
};

/// The first `count` GBK characters: the 6,763 common ones (B0A1–F7FE) first.
std::vector<std::string> GbkCharacters(size_t count);

/// `records` characters (the common GBK characters first), `words` dictionary words of two
/// to four of the first 3,500 characters.
PinyinData MakePinyinData(size_t records, size_t words);

/// About `characters` characters (GBK): dictionary words 40%, single characters 50%,
/// punctuation, digits and line breaks for the rest.
std::string MakeLessonText(const PinyinData& data, size_t characters, unsigned seed);

}  // namespace szt::bench
