#pragma once
/// One record per character of 通用规范汉字表 that GBK can hold: readings, school-style radical,
/// stroke count and names, curated synonyms and antonyms, and its teaching rank.
#include <string>
#include <unordered_map>
#include <vector>

#include "TextSources.h"

namespace szt::datagen {

inline constexpr int kLevelOneCount = 3500;  ///< the first level of 通用规范汉字表
inline constexpr const char* kMaskCharacter = "鄹";  ///< never a known character or part of a word

struct CharacterEntry {
    std::string character;               ///< UTF-8
    std::vector<std::string> readings;   ///< tone-marked, in present-day use, most common first
    std::string radical;
    int strokes = 0;
    std::vector<std::string> strokeNames;  ///< empty when no source agrees with `strokes`
    std::vector<std::string> synonyms, antonyms;
    int tghPosition = 0;
    int grade = 0;
    int frequencyRank = 0;  ///< 0 when unknown
    int rank = 0;           ///< teaching rank, 1 = met first; the stored ilevel

    bool LevelOne() const { return tghPosition >= 1 && tghPosition <= kLevelOneCount; }
};

class CharacterTable {
public:
    explicit CharacterTable(const TextSources& sources);

    /// Records in teaching order (rank 1 first).
    const std::vector<CharacterEntry>& Entries() const { return entries_; }
    /// The record of a character, or null.
    const CharacterEntry* Find(const std::string& character) const;

private:
    std::vector<CharacterEntry> entries_;
    std::unordered_map<std::string, size_t> index_;
};

/// The school grade a character is taught in: its known grade, else one estimated from its
/// frequency rank (7 for rare characters).
int TeachingGrade(const CharacterEntry& e);

/// Syllabic nasals with combining tone marks in their precomposed form ("ňg").
std::string PrecomposedReading(std::string reading);

/// "竖折撇|竖折折" style names with two readings keep the first; "点2" is the rising dot 提.
std::string SchoolStrokeName(const std::string& sourceName);

}  // namespace szt::datagen
