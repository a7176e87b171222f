/*
 * Proposes one reading for each unsettled polyphone of an item list, and settles pinyins with
 * those proposals. The constructor turns the rule table into GBK neighbour and particle rules. It
 * also builds per-polyphone reading weights from the character records and the ranked word list;
 * afterwards these and the phrase index are only read. Suggest builds one Context over the items,
 * then SuggestIn tries, for each unsettled item, the neighbour rules, the particle rules, a
 * covering dictionary word and the weights, before falling back to the first offered reading. The
 * free settling functions check a reading against the offered ones before writing it.
 */
#include "text/ReadingSuggester.h"

#include <algorithm>

#include "text/Encoding.h"
#include "text/GbkChars.h"
#include "text/ReadingRules.h"
#include "text/Trim.h"

namespace szt {
namespace {

/// A word covers the polyphone from at most this many characters before it.
constexpr size_t kLongestContextWord = 8;

/// The two bytes of a double-byte character as one number; 0 for anything else.
uint16_t CharCode(std::string_view s, size_t pos = 0) {
    // The key is the two bytes read big-endian. A single-byte character, or a lead byte cut off at
    // the end, gives 0, which callers treat as "no character".
    if (pos + 1 >= s.size() || GbkCharLength(s, pos) != 2) return 0;
    return static_cast<uint16_t>(static_cast<unsigned char>(s[pos]) << 8 | static_cast<unsigned char>(s[pos + 1]));
}

/// The item's character when the item is one double-byte character alone, else 0.
uint16_t LoneCharacter(const std::string& item) { return IsDoubleByteChar(item) ? CharCode(item) : 0; }

std::vector<uint16_t> CharCodes(std::string_view gbk) {
    std::vector<uint16_t> codes;
    for (size_t pos = 0; pos < gbk.size(); pos += GbkCharLength(gbk, pos))
        if (uint16_t c = CharCode(gbk, pos)) codes.push_back(c);
    return codes;
}

bool Holds(const std::vector<uint16_t>& set, uint16_t c) {
    // A missing neighbour (the list's edge, or an item that is not one double-byte character) is 0
    // and never matches a set.
    return c != 0 && std::find(set.begin(), set.end(), c) != set.end();
}

bool Offers(const std::vector<std::string>& offered, std::string_view reading) {
    return std::find(offered.begin(), offered.end(), reading) != offered.end();
}

/// Syllable `n` of a blank-separated pinyin, empty when there are fewer.
std::string_view Syllable(std::string_view pinyin, size_t n) {
    size_t pos = 0;
    for (;;) {
        while (pos < pinyin.size() && pinyin[pos] == ' ') ++pos;
        if (pos >= pinyin.size()) return {};
        size_t end = pinyin.find(' ', pos);
        if (end == std::string_view::npos) end = pinyin.size();
        if (n == 0) return pinyin.substr(pos, end - pos);
        --n;
        pos = end;
    }
}

}  // namespace

bool IsUnsettledPinyin(std::string_view pinyin) {
    size_t star = pinyin.find('*');
    // The star must come after the first byte: "*" and "*le" count as settled, "le*liao" does not.
    return star != std::string_view::npos && star > 0;
}

std::vector<std::string> OfferedReadings(std::string_view pinyin) {
    std::vector<std::string> readings;
    size_t from = 0;
    // The <= reads the text after the last star: "le*" gives {"le"} with the empty tail dropped,
    // and an empty pinyin gives no readings.
    while (from <= pinyin.size()) {
        size_t star = pinyin.find('*', from);
        if (star == std::string_view::npos) star = pinyin.size();
        std::string r = Trim(pinyin.substr(from, star - from));
        if (!r.empty() && std::find(readings.begin(), readings.end(), r) == readings.end()) readings.push_back(r);
        from = star + 1;
    }
    return readings;
}

// ---- the suggester ---------------------------------------------------------------------

struct ReadingSuggester::Context {
    // Refers to the caller's item list, which must outlive the Context.
    const std::vector<std::string>& items;
    // The phrase index searches this joined text, so a word may run across item boundaries;
    // itemStart says where each item begins in it.
    std::string text;                ///< the items back to back
    std::vector<size_t> itemStart;   ///< byte offset of each item in `text`
    std::vector<uint16_t> loneChars; ///< LoneCharacter of each item

    explicit Context(const std::vector<std::string>& list, size_t count) : items(list) {
        itemStart.reserve(count);
        loneChars.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            itemStart.push_back(text.size());
            text += list[i];
            loneChars.push_back(LoneCharacter(list[i]));
        }
    }
    uint16_t At(size_t i, ptrdiff_t offset) const {
        const ptrdiff_t j = static_cast<ptrdiff_t>(i) + offset;
        // An offset outside the list gives 0, the same as an item that is not one double-byte
        // character, so the rules see both as no neighbour.
        return j < 0 || j >= static_cast<ptrdiff_t>(loneChars.size()) ? 0 : loneChars[static_cast<size_t>(j)];
    }
};

ReadingSuggester::ReadingSuggester(const PinyinSources& sources)
    : words_(sources.PhraseWords), wordPinyins_(sources.PhrasePinyins), charInfoLines_(sources.CharInfoLines) {
    // A given index is used only when its word count equals the length of this word list.
    // Otherwise an own index is built over words_.
    if (sources.Phrases && sources.Phrases->WordCount() == words_.size()) {
        index_ = sources.Phrases;
    } else {
        ownIndex_.Build(words_);
        index_ = &ownIndex_;
    }
    for (const ReadingRuleText& r : ReadingRuleTable()) {
        NeighbourRule rule;
        rule.character = CharCode(Utf8ToGbk(r.character));
        rule.reading = Utf8ToGbk(r.reading);
        rule.before = CharCodes(Utf8ToGbk(r.before));
        rule.after = CharCodes(Utf8ToGbk(r.after));
        rule.afterDoubled = r.afterDoubled;
        // A rule with no neighbours and no doubling goes to the particle rules, which are tried
        // only after every neighbour rule has failed.
        const bool fixed = rule.before.empty() && rule.after.empty() && !rule.afterDoubled;
        (fixed ? particleRules_ : neighbourRules_).push_back(std::move(rule));
    }
    BuildStatistics();
}

void ReadingSuggester::BuildStatistics() {
    // Only polyphones need statistics: a character whose record lists several readings.
    for (size_t i = 0; i + 1 < charInfoLines_.size(); i += 6) {
        const std::string& readings = charInfoLines_[i + 1];
        const size_t first = readings.find_first_not_of(' ');
        // A polyphone needs a second blank-separated reading: "màn" has no blank and "de " has
        // only a trailing one, so neither gets an entry.
        if (first == std::string::npos || readings.find(' ', first) == std::string::npos) continue;
        if (readings.find_first_not_of(' ', readings.find(' ', first)) == std::string::npos) continue;
        // Indexing creates an empty entry. Only characters with an entry collect weights below,
        // and a polyphone that no word holds keeps an empty list.
        if (uint16_t c = LoneCharacter(charInfoLines_[i])) weights_[c];
    }
    // Rows are stored longest first and, within one length, most frequent first: a word's
    // rank within its length stands in for its frequency (Zipf: frequency ~ 1 / rank).
    size_t groupStart = 0, groupLength = 0;
    for (size_t k = 0; k < words_.size() && k < wordPinyins_.size(); ++k) {
        const std::string& word = words_[k];
        // Groups are by byte length. With the test list, 大夫 opens the four-byte group at k = 1 and
        // weighs 1, while 大地 at k = 6 weighs 1/6, so 大 gets dài 1 and dà 1/6.
        if (word.size() != groupLength) {
            groupLength = word.size();
            groupStart = k;
        }
        const double weight = 1.0 / static_cast<double>(k - groupStart + 1);
        size_t n = 0;
        // n counts characters of every width, so it stays aligned with the syllables. A word whose
        // pinyin runs out adds nothing more.
        for (size_t pos = 0; pos < word.size(); pos += GbkCharLength(word, pos), ++n) {
            auto it = weights_.find(CharCode(word, pos));
            if (it == weights_.end()) continue;
            const std::string_view syllable = Syllable(wordPinyins_[k], n);
            if (syllable.empty()) break;
            auto& readings = it->second;
            auto r = std::find_if(readings.begin(), readings.end(), [&](const auto& e) { return e.first == syllable; });
            if (r == readings.end()) readings.emplace_back(std::string(syllable), weight);
            else r->second += weight;
        }
    }
}

std::vector<std::pair<std::string, double>> ReadingSuggester::ReadingWeights(std::string_view character) const {
    auto it = weights_.find(CharCode(character));
    return it == weights_.end() ? std::vector<std::pair<std::string, double>>{} : it->second;
}

std::string ReadingSuggester::StatisticalReading(std::string_view character) const {
    auto it = weights_.find(CharCode(character));
    if (it == weights_.end() || it->second.empty()) return {};
    // On equal weights, max_element keeps the earlier reading, the one met first in the word list.
    return std::max_element(it->second.begin(), it->second.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

std::string ReadingSuggester::FromContextWord(const Context& context, size_t index,
                                              const std::vector<std::string>& offered) const {
    std::string best;
    size_t bestLength = 0, bestWord = 0;
    for (size_t back = 0; back < kLongestContextWord && back <= index; ++back) {
        const size_t start = index - back;
        // A word may start only on a lone double-byte character. The first item of another shape
        // ends the backward search.
        if (back > 0 && context.loneChars[start] == 0) break;
        index_->ForEachWordAt(context.text, context.itemStart[start], [&](size_t k) {
            const size_t length = CountCharacters(words_[k]);
            // A length greater than back makes the word reach the polyphone; a one-character word
            // says nothing about context.
            if (length <= back || length < 2 || k >= wordPinyins_.size()) return;
            // Longer words win, and between equal lengths the lower row of the word list wins,
            // whatever order the index reports them in.
            if (length < bestLength || (length == bestLength && k >= bestWord)) return;
            const std::string_view syllable = Syllable(wordPinyins_[k], back);
            // A neutral tone (no tone mark: all single bytes) belongs to that word alone (行家
            // háng jia), not to the character standing beside it.
            const bool neutral = std::all_of(syllable.begin(), syllable.end(),
                                             [](char b) { return static_cast<unsigned char>(b) < 0x80; });
            // In 大地上, back 0 finds 大地, whose syllable 0, "dà", is offered, so 大 reads dà although
            // the annotation took 地上.
            if (neutral || !Offers(offered, syllable)) return;
            best.assign(syllable);
            bestLength = length;
            bestWord = k;
        });
    }
    return best;
}

ReadingSuggestion ReadingSuggester::SuggestIn(const Context& context, size_t index,
                                              const std::vector<std::string>& pinyins) const {
    ReadingSuggestion s;
    s.index = index;
    s.readings = OfferedReadings(pinyins[index]);
    // Rules and weights are keyed by the item's first two bytes; an item that starts with a
    // single-byte character gives 0 and matches none.
    const uint16_t c = CharCode(context.items[index]);
    auto settle = [&](std::string reading, SuggestionSource source) {
        s.reading = std::move(reading);
        s.source = source;
        return s;
    };

    const uint16_t before = context.At(index, -1), after = context.At(index, 1);
    for (const NeighbourRule& rule : neighbourRules_) {
        if (rule.character != c || !Offers(s.readings, rule.reading)) continue;
        // In 慢慢地, the two items before 地 are both 慢, so a doubled rule can match; a missing
        // neighbour (0) never counts as doubled.
        if (rule.afterDoubled && !(before != 0 && before == context.At(index, -2))) continue;
        if (!rule.before.empty() && !Holds(rule.before, before)) continue;
        if (!rule.after.empty() && !Holds(rule.after, after)) continue;
        // Rules are tried in table order and the first match wins. A rule whose reading the pinyin
        // does not offer is passed over, so a hand-edited pinyin falls through to the later steps.
        return settle(rule.reading, SuggestionSource::NeighbourRule);
    }
    for (const NeighbourRule& rule : particleRules_)
        if (rule.character == c && Offers(s.readings, rule.reading))
            return settle(rule.reading, SuggestionSource::ParticleRule);
    if (std::string word = FromContextWord(context, index, s.readings); !word.empty())
        return settle(std::move(word), SuggestionSource::ContextWord);
    if (auto it = weights_.find(c); it != weights_.end()) {
        // A first reading that no dictionary word uses is a literary or rare one: the
        // reading the words use most is then the better guess.
        const std::pair<std::string, double>* best = nullptr;
        bool firstUsed = false;
        for (const auto& entry : it->second) {
            // best is the heaviest offered reading, the earlier one on ties. For 乐, no word uses
            // the first reading yuè and 快乐 gives lè 1/7, so lè is chosen; 大 keeps dà because 大地
            // uses it.
            firstUsed = firstUsed || entry.first == s.readings.front();
            if (Offers(s.readings, entry.first) && (!best || entry.second > best->second)) best = &entry;
        }
        if (best && !firstUsed) return settle(best->first, SuggestionSource::WordStatistics);
    }
    // The list of readings is not empty here, because Suggest and SuggestAt skip items that offer
    // no reading.
    return settle(s.readings.front(), SuggestionSource::FirstReading);
}

std::vector<ReadingSuggestion> ReadingSuggester::Suggest(const std::vector<std::string>& items,
                                                         const std::vector<std::string>& pinyins) const {
    const size_t count = std::min(items.size(), pinyins.size());
    // One Context serves every item of the call; only the first count entries of either list are
    // read.
    const Context context(items, count);
    std::vector<ReadingSuggestion> out;
    for (size_t i = 0; i < count; ++i)
        if (IsUnsettledPinyin(pinyins[i]) && !OfferedReadings(pinyins[i]).empty())
            out.push_back(SuggestIn(context, i, pinyins));
    return out;
}

ReadingSuggestion ReadingSuggester::SuggestAt(const std::vector<std::string>& items,
                                              const std::vector<std::string>& pinyins, size_t index) const {
    const size_t count = std::min(items.size(), pinyins.size());
    // An out-of-range or settled item gives empty readings and an empty reading, so callers check
    // readings.empty().
    if (index >= count || !IsUnsettledPinyin(pinyins[index]) || OfferedReadings(pinyins[index]).empty()) {
        ReadingSuggestion none;
        none.index = index;
        return none;
    }
    // Each call rebuilds the Context over the whole list.
    return SuggestIn(Context(items, count), index, pinyins);
}

// ---- settling --------------------------------------------------------------------------

bool SettleItem(std::vector<std::string>& pinyins, size_t index, std::string_view reading) {
    // The whole pinyin is replaced by the single reading, which ends the item's unsettled state.
    if (index >= pinyins.size() || reading.empty() || !Offers(OfferedReadings(pinyins[index]), reading)) return false;
    pinyins[index] = std::string(reading);
    return true;
}

std::vector<std::string> SuggestedReadings(const ReadingSuggester& suggester, const std::vector<std::string>& items,
                                           const std::vector<std::string>& pinyins) {
    // The result is sized by items, so an item with no suggestion, whether settled or past the end
    // of pinyins, keeps an empty string.
    std::vector<std::string> out(items.size());
    for (ReadingSuggestion& s : suggester.Suggest(items, pinyins)) out[s.index] = std::move(s.reading);
    return out;
}

size_t SettleWithSuggestions(std::vector<std::string>& pinyins, const std::vector<ReadingSuggestion>& suggestions) {
    size_t changed = 0;
    for (const ReadingSuggestion& s : suggestions)
        if (s.index < pinyins.size() && pinyins[s.index] != s.reading && SettleItem(pinyins, s.index, s.reading))
            ++changed;
    return changed;
}

size_t SettleAllWithSuggestions(const ReadingSuggester& suggester, const std::vector<std::string>& items,
                                std::vector<std::string>& pinyins) {
    return SettleWithSuggestions(pinyins, suggester.Suggest(items, pinyins));
}

}  // namespace szt
