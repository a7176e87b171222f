#pragma once
/// How much each reading of a character is in present-day use, judged by the words that use
/// it: pinyin-pro's modern word list (with frequencies) and CC-CEDICT's common-word entries.
/// Proper names are left out (CC-CEDICT capitalises their pinyin), so a reading met only in
/// a place name or a surname (们 mén of 图们, 任 rén) counts as unused.
///
///   auto use = CountReadingUse(sources);
///   PresentDayReadings({"mén", "men"}, {"men"}, use["们"]);   // {"men"}
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "TextSources.h"

namespace szt::datagen {

struct ReadingUse {
    double frequency = 0;  ///< summed frequency of the modern words that read the character so
    int entries = 0;       ///< dictionary entries, words or the character alone, that read it so
};

/// reading → its use, for one character.
using CharacterReadingUse = std::map<std::string, ReadingUse>;

/// character → reading → use, over words of two or more characters and single-character entries.
std::unordered_map<std::string, CharacterReadingUse> CountReadingUse(const TextSources& sources);

/// The standard table's readings that are in present-day use, most common first: the first
/// customary reading the table lists, then the others by the frequency of their words, then by
/// their number of entries, then in table order. A reading no word uses is dropped unless no
/// table reading has any use at all (a rare character nothing tells about keeps the table's).
std::vector<std::string> PresentDayReadings(const std::vector<std::string>& tableReadings,
                                            const std::vector<std::string>& customary,
                                            const CharacterReadingUse& use);

}  // namespace szt::datagen
