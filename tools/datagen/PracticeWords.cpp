/*
 * Builds three word lists for children from the parsed sources, the character table and the word
 * dictionary. SelectPracticeWords scores every candidate word and orders them best first.
 * SelectBasicWords takes that order as the first choice of example words and falls back to short
 * dictionary words, picking one word per reading of each character. BuildWordChains walks a
 * best-first list and links words whose last and first characters match. The functions only read
 * their inputs and keep no state between calls.
 */
#include "PracticeWords.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "Utf8.h"

namespace szt::datagen {

namespace {

// Parts of speech of jieba's dictionary that a word list for pupils leaves out: names of
// people, places, organisations and brands, numerals, non-words.
bool UnwantedTag(const std::string& tag) {
    static const std::set<std::string> unwanted = {"nr", "nrt", "nrfg", "ns", "nt", "nz", "m", "mq", "x", "eng", "t", "tg"};
    return unwanted.count(tag) > 0;
}

}  // namespace

std::vector<PracticeWord> SelectPracticeWords(const TextSources& sources, const CharacterTable& characters,
                                              const WordDictionary& dictionary) {
    std::unordered_map<std::string, long long> counts;
    std::unordered_set<std::string> unwanted, idioms(sources.idioms.begin(), sources.idioms.end()),
        school(sources.schoolWords.begin(), sources.schoolWords.end());
    // A word listed twice keeps the count of its last line. One unwanted tag excludes the word
    // whatever its other tags are, and tag "i" adds it to the idioms.
    for (const auto& j : sources.jieba) {
        counts[j.word] = j.count;
        if (UnwantedTag(j.tag)) unwanted.insert(j.word);
        if (j.tag == "i") idioms.insert(j.word);
    }

    // A std::set drops duplicates among the three sources.
    std::set<std::string> candidates;
    for (const auto& j : sources.jieba) candidates.insert(j.word);
    candidates.insert(sources.schoolWords.begin(), sources.schoolWords.end());
    candidates.insert(sources.idioms.begin(), sources.idioms.end());

    std::vector<PracticeWord> out;
    for (const auto& w : candidates) {
        std::vector<std::string> chars = Utf8Chars(w);
        // Only words of two to four characters that the dictionary knows are kept.
        if (chars.size() < 2 || chars.size() > 4 || unwanted.count(w) || !dictionary.Find(w)) continue;
        int latest = 0;
        bool ok = true;
        for (const auto& c : chars) {
            const CharacterEntry* e = characters.Find(c);
            // A character missing from the table or outside level one rejects the word. `latest`
            // is the highest rank among the word's characters.
            if (!e || !e->LevelOne()) {
                ok = false;
                break;
            }
            latest = std::max(latest, e->rank);
        }
        if (!ok) continue;
        if (std::any_of(sources.practiceExclusions.begin(), sources.practiceExclusions.end(),
                        [&](const std::string& x) { return w.find(x) != std::string::npos; }))
            continue;
        double count = 0;
        if (auto it = counts.find(w); it != counts.end()) count = static_cast<double>(it->second);
        // A word with no jieba count, or a count of 0, uses its dictionary frequency scaled by
        // 1e12; a frequency of 1e-8 gives a count of 1e4, so a base score of about 4.
        if (count == 0) count = dictionary.Find(w)->frequency * 1e12;
        // Adding 1 keeps a count of 0 at score 0 instead of minus infinity.
        double score = std::log10(count + 1);
        if (school.count(w)) score += 1.0;
        if (idioms.count(w) && chars.size() == 4) score += 0.5;
        // The penalty grows with the latest character's rank: a rank of half kLevelOneCount costs
        // 1.5, a rank equal to it costs 3.
        score -= 3.0 * latest / kLevelOneCount;
        if (std::any_of(sources.practiceDemotions.begin(), sources.practiceDemotions.end(),
                        [&](const std::string& x) { return w.find(x) != std::string::npos; }))
            score -= 3.0;
        out.push_back({w, score});
    }
    // Ties in score are ordered by the word's bytes, so the output order does not depend on set or
    // hash order.
    std::sort(out.begin(), out.end(), [](const PracticeWord& a, const PracticeWord& b) {
        return a.score != b.score ? a.score > b.score : a.word < b.word;
    });
    return out;
}

std::vector<std::pair<std::string, std::string>> SelectBasicWords(const CharacterTable& characters,
                                                                  const WordDictionary& dictionary,
                                                                  const std::vector<PracticeWord>& practice) {
    // Candidate words per character, best first: practice words by length (two characters
    // first), then dictionary words by frequency.
    std::unordered_map<std::string, std::vector<const DictionaryWord*>> byChar;
    // A word is listed once per distinct character it contains. The order of the `add` calls
    // becomes the order in which candidates are tried.
    auto add = [&](const DictionaryWord* d) {
        std::set<std::string> seen;
        for (const auto& c : Utf8Chars(d->word))
            if (seen.insert(c).second) byChar[c].push_back(d);
    };
    // Three passes put all two-character practice words first, then three, then four, each in
    // score order. The dictionary finds each practice word because SelectPracticeWords keeps only
    // those.
    for (size_t length : {2u, 3u, 4u})
        for (const auto& p : practice)
            if (Utf8Chars(p.word).size() == length) add(dictionary.Find(p.word));
    std::vector<const DictionaryWord*> rest;
    // The byte limit 4 * 3 admits up to four three-byte UTF-8 characters. The stable sort keeps
    // dictionary order among words of equal length and frequency.
    for (const auto& d : dictionary.Words())
        if (d.word.size() <= 4 * 3) rest.push_back(&d);
    std::stable_sort(rest.begin(), rest.end(), [](const DictionaryWord* a, const DictionaryWord* b) {
        if (a->word.size() != b->word.size()) return a->word.size() < b->word.size();
        return a->frequency > b->frequency;
    });
    for (const auto* d : rest) add(d);

    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& e : characters.Entries()) {
        auto it = byChar.find(e.character);
        if (it == byChar.end()) continue;
        std::set<std::string> used;
        // Readings are tried in table order. For each, the first listed word that reads the
        // character that way at some position is taken, and `used` stops one word from serving two
        // readings. A reading with no such word gives no pair.
        for (const auto& reading : e.readings) {
            for (const DictionaryWord* d : it->second) {
                if (used.count(d->word)) continue;
                auto chars = Utf8Chars(d->word);
                auto syllables = SplitNonEmpty(d->pinyin, ' ');
                bool reads = false;
                for (size_t i = 0; i < chars.size() && i < syllables.size(); ++i)
                    if (chars[i] == e.character && syllables[i] == reading) reads = true;
                if (!reads) continue;
                pairs.emplace_back(e.character, d->word);
                used.insert(d->word);
                break;
            }
        }
    }
    return pairs;
}

std::vector<std::string> BuildWordChains(const std::vector<std::string>& words, size_t minRun, size_t maxRun,
                                         size_t maxRuns) {
    // Each first character maps to word indices in ascending order, so a chain always takes the
    // earliest unused word.
    std::map<std::string, std::vector<size_t>> byFirst;
    for (size_t i = 0; i < words.size(); ++i) byFirst[Utf8Chars(words[i]).front()].push_back(i);
    std::vector<bool> used(words.size(), false);
    std::vector<std::string> lines;
    size_t runs = 0;
    for (size_t start = 0; start < words.size() && runs < maxRuns; ++start) {
        if (used[start]) continue;
        std::vector<size_t> run{start};
        // `inRun` stops a word from appearing twice in one run when the characters form a cycle.
        std::set<size_t> inRun{start};
        while (run.size() < maxRun) {
            const std::string last = Utf8Chars(words[run.back()]).back();
            auto it = byFirst.find(last);
            if (it == byFirst.end()) break;
            size_t next = SIZE_MAX;
            for (size_t candidate : it->second)
                if (!used[candidate] && !inRun.count(candidate)) {
                    next = candidate;
                    break;
                }
            if (next == SIZE_MAX) break;
            run.push_back(next);
            inRun.insert(next);
        }
        // The words of a run that is too short stay unused and can still join a later run.
        if (run.size() < minRun) continue;
        for (size_t i : run) {
            used[i] = true;
            lines.push_back(words[i]);
        }
        lines.push_back("***");
        ++runs;
    }
    return lines;
}

}  // namespace szt::datagen
