/*
 * Builds the word list stored in the dictionary from CC-CEDICT entries, the modern pinyin table
 * and the curated readings. Each candidate word takes its pinyin from the first usable source in a
 * fixed order: curated, modern table, complete table, then a common CC-CEDICT entry and finally a
 * proper-name entry. Its explanation is made from cleaned CC-CEDICT glosses, with glosses of the
 * chosen reading first. The finished list is sorted once and indexed for Find.
 */
#include "WordDictionary.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "CharacterTable.h"
#include "Pinyin.h"
#include "Utf8.h"
#include "text/Encoding.h"

namespace szt::datagen {

namespace {

std::string JoinSpaced(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += ' ';
        out += p;
    }
    return out;
}

// Drops "[pin1 yin1]" and reduces "個|个" to "个" inside a gloss.
std::string CleanGloss(const std::string& gloss) {
    // Trace for "個|个[ge4]": 個 is copied, the bar erases it, and the bracket skips "[ge4]", leaving
    // "个".
    std::string out;
    for (size_t i = 0; i < gloss.size(); ++i) {
        char c = gloss[i];
        // A '[' without a later ']' is kept as an ordinary character.
        if (c == '[') {
            size_t close = gloss.find(']', i);
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        if (c == '|') {
            // Remove the traditional form written just before the bar.
            while (!out.empty()) {
                size_t start = out.size();
                while (start > 0 && (static_cast<unsigned char>(out[start - 1]) & 0xC0) == 0x80) --start;
                if (start > 0) --start;
                if (!IsHanCharacter(std::string_view(out).substr(start))) break;
                out.erase(start);
            }
            continue;
        }
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

// Returns empty when any syllable fails NumberedToMarked or when the syllable count differs from
// `characters`.
std::vector<std::string> CedictSyllables(const std::string& numbered, size_t characters) {
    std::vector<std::string> syllables;
    for (const auto& s : SplitNonEmpty(numbered, ' ')) {
        std::string m = NumberedToMarked(s);
        if (m.empty()) return {};
        syllables.push_back(m);
    }
    if (syllables.size() != characters) return {};
    return syllables;
}

std::string CleanGlosses(const std::vector<std::string>& glosses, size_t maxGlosses) {
    std::vector<std::string> kept;
    for (const auto& g : glosses) {
        // rfind(x, 0) == 0 tests for a prefix.
        if (g.rfind("CL:", 0) == 0 || g.rfind("Taiwan pr.", 0) == 0 || g.rfind("also pr.", 0) == 0) continue;
        std::string c = CleanGloss(g);
        // Empty results, text GBK cannot hold and duplicates after cleaning are dropped before
        // they count toward maxGlosses.
        if (c.empty() || !FitsGbk(c) || std::find(kept.begin(), kept.end(), c) != kept.end()) continue;
        kept.push_back(c);
        if (kept.size() == maxGlosses) break;
    }
    std::string out;
    for (const auto& k : kept) out += (out.empty() ? "" : "; ") + k;
    return out;
}

WordDictionary::WordDictionary(const TextSources& sources) {
    // A word must have at least two characters, all Han, fit GBK, not contain kMaskCharacter and
    // contain no offensive word as a substring.
    auto acceptable = [&](const std::string& w) {
        return Utf8Chars(w).size() >= 2 && AllHan(w) && FitsGbk(w) && w.find(kMaskCharacter) == std::string::npos &&
               std::none_of(sources.offensiveWords.begin(), sources.offensiveWords.end(),
                            [&](const std::string& x) { return w.find(x) != std::string::npos; });
    };
    // Pointers into sources.cedict are used only inside this constructor. The entries for one word
    // stay in file order.
    std::unordered_map<std::string, std::vector<const CedictEntry*>> cedict;
    for (const auto& e : sources.cedict)
        if (acceptable(e.simplified)) cedict[e.simplified].push_back(&e);

    // Each word is added at most once: CC-CEDICT words, then modern-table-only words, then
    // curated-only words. A word found only in the complete table is never a candidate.
    std::vector<std::string> candidates;
    for (const auto& [w, entries] : cedict) candidates.push_back(w);
    for (const auto& [w, r] : sources.modernReadings)
        if (!cedict.count(w) && acceptable(w)) candidates.push_back(w);
    for (const auto& [w, pinyin] : sources.curatedReadings)
        if (!cedict.count(w) && !sources.modernReadings.count(w) && acceptable(w)) candidates.push_back(w);

    for (const auto& w : candidates) {
        std::vector<std::string> chars = Utf8Chars(w);
        std::vector<std::string> syllables;
        double frequency = 0;
        const auto curated = sources.curatedReadings.find(w);
        if (curated != sources.curatedReadings.end()) {
            syllables = SplitNonEmpty(curated->second, ' ');
            for (const auto& s : syllables)
                if (!IsMarkedSyllable(s)) throw std::runtime_error("not a pinyin syllable in the reading of " + w + ": " + s);
        }
        // The modern table is checked before the complete one. A table's pinyin is taken only when
        // none is chosen yet and it has one marked syllable per character. The frequency comes
        // from the first table with a nonzero value, even if that table's pinyin was rejected.
        for (const auto* table : {&sources.modernReadings, &sources.completeReadings}) {
            auto it = table->find(w);
            if (it == table->end()) continue;
            auto s = SplitNonEmpty(it->second.pinyin, ' ');
            bool ok = s.size() == chars.size() && std::all_of(s.begin(), s.end(), [](const std::string& x) { return IsMarkedSyllable(x); });
            if (ok && syllables.empty()) syllables = s;
            if (frequency == 0) frequency = it->second.frequency;
        }
        // CC-CEDICT: a common-word entry (lower-case pinyin) before a proper name.
        const auto cit = cedict.find(w);
        if (syllables.empty() && cit != cedict.end()) {
            // Pass 0 tries entries whose pinyin starts in lower case, pass 1 capitalised ones. The
            // first entry whose syllables convert and match the character count wins.
            for (int pass = 0; pass < 2 && syllables.empty(); ++pass)
                for (const CedictEntry* e : cit->second) {
                    bool proper = std::isupper(static_cast<unsigned char>(e->numberedPinyin[0]));
                    if (proper != (pass == 1)) continue;
                    syllables = CedictSyllables(e->numberedPinyin, chars.size());
                    if (!syllables.empty()) break;
                }
        }
        // Words for which no source gives a usable reading are dropped.
        if (syllables.empty()) continue;
        RestoreCitationTones(chars, syllables);
        std::string pinyin = JoinSpaced(syllables);
        if (!FitsGbk(pinyin)) continue;  // ḿ and the like: the store is GBK

        std::string explanation;
        if (cit != cedict.end()) {
            // Glosses of the entries read like the chosen pinyin come first.
            std::vector<std::string> glosses;
            // Example: entries read A (glosses g1) and B (g2), with A chosen, give "g1; g2". If
            // the word has a curated reading, pass 1 is skipped and only "g1" remains.
            for (int pass = 0; pass < 2; ++pass)
                for (const CedictEntry* e : cit->second) {
                    auto s = CedictSyllables(e->numberedPinyin, chars.size());
                    // Tones are restored the same way as for the chosen pinyin, so the text
                    // comparison matches like with like.
                    if (!s.empty()) RestoreCitationTones(chars, s);
                    bool same = !s.empty() && JoinSpaced(s) == pinyin;
                    // A curated reading keeps only glosses of its own reading: 到了 (dào le)
                    // does not mean "in the end".
                    if (pass == 1 && curated != sources.curatedReadings.end()) continue;
                    if (same == (pass == 0)) glosses.insert(glosses.end(), e->glosses.begin(), e->glosses.end());
                }
            explanation = CleanGlosses(glosses);
        }
        if (explanation.empty()) explanation = kNoExplanation;
        words_.push_back({w, pinyin, explanation, frequency});
    }

    std::sort(words_.begin(), words_.end(), [](const DictionaryWord& a, const DictionaryWord& b) {
        // Orders longer words first, then higher frequency, then byte order.
        size_t la = a.word.size(), lb = b.word.size();  // every character is three UTF-8 bytes
        if (la != lb) return la > lb;
        if (a.frequency != b.frequency) return a.frequency > b.frequency;
        return a.word < b.word;
    });
    // The index is built after sorting so its positions match the stored order; candidates are
    // unique, so no key repeats.
    for (size_t i = 0; i < words_.size(); ++i) index_[words_[i].word] = i;
}

const DictionaryWord* WordDictionary::Find(const std::string& word) const {
    auto it = index_.find(word);
    // Returns nullptr for an unknown word; the pointer refers into words_.
    return it == index_.end() ? nullptr : &words_[it->second];
}

}  // namespace szt::datagen
