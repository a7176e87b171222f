#pragma once
/// Suggested readings for the polyphones an annotation leaves unsettled.
///
/// The annotation gives every item of a lesson one pinyin; a character outside every
/// dictionary word keeps all its readings joined by "*" ("xíng*háng") for the teacher to
/// settle. The suggester proposes one of those readings from the item's context, trying in
/// turn:
///   1. neighbour rules for the common particles and verbs (长大 zhǎng, 一行 háng, 睡觉 jiào);
///   2. the fixed reading of a particle (的 de, 了 le, 着 zhe, 得 de);
///   3. a dictionary word of the text that covers the item, although the annotation took a
///      word overlapping it (大地上: 地上 was annotated, 大地 still reads 大 dà);
///   4. the first reading of the character record, the reading of modern usage; but when no
///      dictionary word uses that reading (a literary or rare one), the reading the words
///      holding the character use most, each word weighted by how frequent it is (the word
///      list is stored most frequent first within each length).
///
///   ReadingSuggester suggester(sources);                         // reads words and records once
///   std::vector<std::string> items = …, pinyins = …;             // 长 大 了  /  cháng*zhǎng dà le*liǎo
///   auto suggestions = suggester.Suggest(items, pinyins);        // {0: zhǎng}, {2: le}
///   SettleWithSuggestions(pinyins, suggestions);                 // zhǎng dà le
///
/// Every text is GBK, as everywhere in the core. A suggester only reads its sources; one may be
/// shared by threads.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/PinyinSources.h"

namespace szt {

/// True when the pinyin still lists several readings ("*" after its first byte).
bool IsUnsettledPinyin(std::string_view pinyin);

/// The readings a pinyin offers, in its order: "xíng*háng" gives {"xíng", "háng"}; a settled
/// pinyin gives itself alone. Readings are trimmed; empty and repeated ones are dropped.
std::vector<std::string> OfferedReadings(std::string_view pinyin);

/// Which step of the suggester decided.
enum class SuggestionSource {
    NeighbourRule,   ///< a rule on the characters before and after
    ParticleRule,    ///< the fixed reading of a particle
    ContextWord,     ///< a dictionary word of the text that covers the item
    FirstReading,    ///< the first reading of the record
    WordStatistics,  ///< the reading most frequent in the dictionary's words
};

struct ReadingSuggestion {
    size_t index = 0;                   ///< the item's index in the item and pinyin lists
    std::vector<std::string> readings;  ///< the readings offered, in the pinyin's order
    std::string reading;                ///< the suggestion, always one of `readings`
    SuggestionSource source = SuggestionSource::FirstReading;
};

class ReadingSuggester {
public:
    /// Builds the word statistics from the sources' word list and character records; the
    /// sources' lists must outlive the suggester.
    explicit ReadingSuggester(const PinyinSources& sources);
    ReadingSuggester(const ReadingSuggester&) = delete;
    ReadingSuggester& operator=(const ReadingSuggester&) = delete;

    /// One suggestion per unsettled item of the two parallel lists, in item order. Lists of
    /// different lengths are read up to the shorter one.
    std::vector<ReadingSuggestion> Suggest(const std::vector<std::string>& items,
                                           const std::vector<std::string>& pinyins) const;

    /// The suggestion for item `index` alone; its `readings` are empty when the item is
    /// settled or out of range.
    ReadingSuggestion SuggestAt(const std::vector<std::string>& items, const std::vector<std::string>& pinyins,
                                size_t index) const;

    /// For the tests: the reading the dictionary's words give `character` most weight, empty
    /// when no word holds it.
    std::string StatisticalReading(std::string_view character) const;
    /// For the tests and the measuring tool: each reading of a polyphone with its weight.
    std::vector<std::pair<std::string, double>> ReadingWeights(std::string_view character) const;

private:
    struct Context;
    struct NeighbourRule {
        uint16_t character = 0;
        std::string reading;
        std::vector<uint16_t> before, after;  ///< neighbours that call for the reading
        bool afterDoubled = false;
    };
    ReadingSuggestion SuggestIn(const Context& context, size_t index, const std::vector<std::string>& pinyins) const;
    std::string FromContextWord(const Context& context, size_t index, const std::vector<std::string>& offered) const;
    void BuildStatistics();

    const std::vector<std::string>& words_;
    const std::vector<std::string>& wordPinyins_;
    const std::vector<std::string>& charInfoLines_;
    PhraseIndex ownIndex_;
    const PhraseIndex* index_ = nullptr;
    std::vector<NeighbourRule> neighbourRules_, particleRules_;
    /// polyphone → (reading → weight), from the dictionary's words
    std::unordered_map<uint16_t, std::vector<std::pair<std::string, double>>> weights_;
};

/// Sets item `index` to `reading`, which must be one of its offered readings. False, and
/// nothing changes, when it is not or the index is out of range.
bool SettleItem(std::vector<std::string>& pinyins, size_t index, std::string_view reading);

/// The suggestion of every item, index by index; empty for settled items.
std::vector<std::string> SuggestedReadings(const ReadingSuggester& suggester, const std::vector<std::string>& items,
                                           const std::vector<std::string>& pinyins);

/// Settles every item of `suggestions` with its suggestion; returns how many changed.
size_t SettleWithSuggestions(std::vector<std::string>& pinyins, const std::vector<ReadingSuggestion>& suggestions);

/// Every unsettled item of the lists settled with its suggestion; returns how many changed.
size_t SettleAllWithSuggestions(const ReadingSuggester& suggester, const std::vector<std::string>& items,
                                std::vector<std::string>& pinyins);

}  // namespace szt
