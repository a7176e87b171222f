#pragma once
/// The open data the text stores are built from, read from a sources folder laid out by
/// scripts/build-data:
///
///   SOURCES/unihan/Unihan_*.txt, CJKRadicals.txt   (Debian unicode-data, unpacked)
///   SOURCES/prepared/*.tsv, *.txt                   (npm packages flattened by prepare-sources.js,
///                                                    jieba's dictionary copied from python3-jieba)
///
/// and the lists curated for this project (data/ of the repository). All texts are UTF-8.
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace szt::datagen {

struct UnihanCharacter {
    int tghPosition = 0;                         ///< place in 通用规范汉字表, 0 when absent
    std::vector<std::string> tghReadings;        ///< tone-marked, in the table's order
    std::vector<std::string> mandarin;           ///< most customary reading first
    int totalStrokes = 0;
    int gradeLevel = 0;                          ///< school grade 1-6, 0 when unknown
    std::vector<std::string> traditional;        ///< traditional variants
    std::string kangxiRadical;                   ///< radical character from the radical-stroke index
};

struct CedictEntry {
    std::string simplified;
    std::string numberedPinyin;
    std::vector<std::string> glosses;
};

struct WordReading {
    std::string pinyin;  ///< tone-marked syllables separated by single spaces
    double frequency = 0;
};

struct JiebaWord {
    std::string word;
    long long count = 0;
    std::string tag;  ///< part of speech ("i" idiom, "nr" person name, "ns" place, ...)
};

struct Outline {
    int strokes = 0;
    std::vector<int> radicalStrokes;  ///< 0-based
};

struct Decomposition {
    std::string type;                  ///< cjk-decomp's layout code ("a" across, "d" down, ...)
    std::vector<std::string> parts;    ///< characters or numbers of unnamed components
};

struct LibraryText {
    std::string folder, title, author, body;  ///< body lines separated by "\n"
};

struct CharPair {
    std::string first, second;
};

struct TextSources {
    std::unordered_map<std::string, UnihanCharacter> unihan;
    std::unordered_map<std::string, std::string> schoolRadicals;
    std::unordered_map<std::string, bool> radicalCharacters;  ///< characters that are radicals
    std::unordered_map<std::string, std::vector<std::string>> strokeNames;
    std::unordered_map<std::string, Outline> outlines;
    std::unordered_map<std::string, int> frequencyRank;  ///< 1 = most frequent character
    std::vector<CedictEntry> cedict;
    std::unordered_map<std::string, WordReading> modernReadings, completeReadings;
    std::vector<JiebaWord> jieba;
    std::vector<std::string> schoolWords, idioms;
    std::unordered_map<std::string, Decomposition> decompositions;
    std::vector<LibraryText> texts;
    std::vector<CharPair> synonyms, antonyms;
    std::vector<std::string> practiceExclusions;  ///< never a practice word
    std::vector<std::string> practiceDemotions;   ///< fine, but not among the first words
    std::vector<std::string> offensiveWords;      ///< in no word list at all
    std::unordered_map<std::string, std::string> curatedReadings;  ///< word → tone-marked syllables
};

/// Reads everything; throws std::runtime_error naming the first file that is missing.
TextSources LoadTextSources(const std::string& sourcesDir, const std::string& curatedDir);

/// Parsers that take the text itself, so tests need no files.
void ParseUnihan(const std::string& text, std::unordered_map<std::string, UnihanCharacter>& out);
std::vector<CedictEntry> ParseCedict(const std::string& text);
std::vector<CharPair> ParseCharPairs(const std::string& text);
/// "word syllable syllable..." lines; throws std::runtime_error when the count of syllables
/// differs from the count of characters.
std::unordered_map<std::string, std::string> ParseWordReadings(const std::string& text);

}  // namespace szt::datagen
