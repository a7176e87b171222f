#pragma once
/// The English dictionary EngBaseDict.data (table oxford7: keyword, detailtxt) from open data:
/// headwords and short definitions from WordNet, the pronunciation from CMUdict shown in IPA,
/// and Chinese words from CC-CEDICT entries whose gloss is the headword.
///
/// Entry texts keep the store's escapes: a line break is written as the two characters "\n"
/// and a quote as "*"; keywords store their quotes as "*" too.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "TextSources.h"

namespace szt::datagen {

struct EnglishSources {
    std::unordered_map<std::string, std::string> pronunciations;  ///< lower-case word → ARPAbet
    /// lemma → its senses, each "n. definition" (WordNet order: most frequent sense first)
    std::unordered_map<std::string, std::vector<std::string>> senses;
    std::vector<CedictEntry> cedict;
    std::unordered_map<std::string, long long> wordCounts;  ///< jieba counts of Chinese words
};

/// "word<TAB>PHONES" lines; variants such as "word(2)" are left out.
std::unordered_map<std::string, std::string> ParseCmudict(const std::string& text);

/// "AE1 P AH0 L" → "ˈæpəl".
std::string ArpabetToIpa(const std::string& phones);

/// Adds the first `kept` senses of every single-word lemma of one part of speech (WordNet's
/// index.POS and data.POS texts); `label` is how the entry names the part ("n.").
void AddWordnetSenses(const std::string& indexText, const std::string& dataText, const std::string& label,
                      size_t kept, std::unordered_map<std::string, std::vector<std::string>>& senses);

/// keyword → entry text, sorted by keyword.
std::map<std::string, std::string> EnglishEntries(const EnglishSources& sources);

/// Reads SOURCES/prepared/cmudict.tsv, cedict.txt, jieba-dict.txt and SOURCES/wordnet/ and writes
/// PROGRAM_FOLDER/AppData/Common/EngBaseDict.data; returns the number of entries.
size_t GenerateEnglishDictionary(const std::string& sourcesDir, const std::string& programFolder);

}  // namespace szt::datagen
