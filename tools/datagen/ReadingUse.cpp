/*
 * Counts how often each reading of each character is used, and orders a character's table readings
 * by that count. CountReadingUse adds frequency and entries from the modern word list, then only
 * entries from CC-CEDICT, into one map keyed by character and reading. PresentDayReadings gets one
 * character's part of that map and uses it to filter and sort that character's readings.
 */
#include "ReadingUse.h"

#include <algorithm>
#include <cctype>

#include "Utf8.h"
#include "WordDictionary.h"

namespace szt::datagen {

namespace {

// Any syllable beginning with a capital letter ("Tu2 men2") marks a name; empty pinyin counts as
// no name.
bool ProperName(const std::string& numberedPinyin) {
    for (const auto& s : SplitNonEmpty(numberedPinyin, ' '))
        if (std::isupper(static_cast<unsigned char>(s[0]))) return true;
    return false;
}

// "old variant of 著[zhuo2]" says nothing about the character's own use.
bool OnlyPointsElsewhere(const CedictEntry& e) {
    // Every gloss must start with one of the pointer phrases; an entry with no glosses also passes
    // all_of and is treated as pointing elsewhere.
    return std::all_of(e.glosses.begin(), e.glosses.end(), [](const std::string& g) {
        for (const char* p : {"variant of", "old variant of", "archaic variant of", "used in", "see "})
            if (g.rfind(p, 0) == 0) return true;
        return false;
    });
}

}  // namespace

std::unordered_map<std::string, CharacterReadingUse> CountReadingUse(const TextSources& sources) {
    std::unordered_map<std::string, CharacterReadingUse> use;
    for (const auto& [word, reading] : sources.modernReadings) {
        const auto chars = Utf8Chars(word);
        const auto syllables = SplitNonEmpty(reading.pinyin, ' ');
        // Single characters and words whose syllable count differs are skipped. Otherwise each
        // character gains the word's frequency and one entry for the syllable at its position.
        if (chars.size() < 2 || chars.size() != syllables.size()) continue;
        for (size_t i = 0; i < chars.size(); ++i) {
            ReadingUse& u = use[chars[i]][syllables[i]];
            u.frequency += reading.frequency;
            ++u.entries;
        }
    }
    for (const auto& e : sources.cedict) {
        if (ProperName(e.numberedPinyin)) continue;
        const auto chars = Utf8Chars(e.simplified);
        // Only single-character entries are dropped for pointing elsewhere; multi-character
        // entries count whatever their glosses.
        if (chars.size() == 1 && OnlyPointsElsewhere(e)) continue;
        // A mismatch gives no syllables, so the entry adds nothing.
        const auto syllables = CedictSyllables(e.numberedPinyin, chars.size());
        for (size_t i = 0; i < syllables.size(); ++i) ++use[chars[i]][syllables[i]].entries;
    }
    return use;
}

std::vector<std::string> PresentDayReadings(const std::vector<std::string>& tableReadings,
                                            const std::vector<std::string>& customary,
                                            const CharacterReadingUse& use) {
    auto useOf = [&](const std::string& r) {
        auto it = use.find(r);
        return it == use.end() ? ReadingUse{} : it->second;
    };
    // When no table reading has any entry, no reading is dropped below.
    const bool anyUse = std::any_of(tableReadings.begin(), tableReadings.end(),
                                    [&](const std::string& r) { return useOf(r).entries > 0; });
    std::vector<std::string> out;
    // Only the first customary reading that the table lists is taken. With an empty table, the
    // first customary reading is taken as it is and is the whole result.
    for (const auto& c : customary)
        if (tableReadings.empty() || std::find(tableReadings.begin(), tableReadings.end(), c) != tableReadings.end()) {
            out.push_back(c);
            break;
        }
    std::vector<std::string> rest;
    for (const auto& r : tableReadings)
        if (std::find(out.begin(), out.end(), r) == out.end() && (!anyUse || useOf(r).entries > 0)) rest.push_back(r);
    // The stable sort leaves readings of equal frequency and entries in table order.
    std::stable_sort(rest.begin(), rest.end(), [&](const std::string& a, const std::string& b) {
        const ReadingUse ua = useOf(a), ub = useOf(b);
        if (ua.frequency != ub.frequency) return ua.frequency > ub.frequency;
        return ua.entries > ub.entries;
    });
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

}  // namespace szt::datagen
