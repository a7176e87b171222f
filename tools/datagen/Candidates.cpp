/*
 * Builds the distractor lists from the character table and its components. SwappedForms gives the
 * initial and final swaps of a toneless syllable. ConfusableSyllables keeps those swaps, and the
 * other tones, that match a known syllable, and SameSoundLines uses the same swaps to widen short
 * same-sound groups. BuildSimilarCharacters turns the sound-component families of ComponentTable
 * into look-alike lines. Each builder returns plain lines, either in pairs of key and list or as
 * one group per line.
 */
#include "Candidates.h"

#include <algorithm>
#include <map>
#include <set>

#include "Pinyin.h"
#include "Utf8.h"

namespace szt::datagen {

namespace {

struct Swap {
    const char* a;
    const char* b;
};
// Initials whose longer form is tried first, so "zh" is not taken for "z".
constexpr Swap kInitials[] = {{"zh", "z"}, {"ch", "c"}, {"sh", "s"}, {"n", "l"}, {"f", "h"}};
constexpr Swap kFinals[] = {{"ang", "an"}, {"eng", "en"}, {"ing", "in"}};

// Each pair is tried long to short, then short to long, and stops at its first match, so one pair
// gives at most one form. For "zhang", zh→z gives "zang" and the final ang→an gives "zhan"; the
// else branch tries the shorter final only when the longer one did not match.
std::vector<std::string> SwappedForms(const std::string& plain) {
    std::vector<std::string> forms;
    for (const auto& s : kInitials) {
        for (auto [from, to] : {std::pair{s.a, s.b}, std::pair{s.b, s.a}}) {
            std::string f(from);
            if (plain.rfind(f, 0) != 0) continue;
            if (f.size() == 1 && plain.size() > 1 && plain[1] == 'h' && (f == "z" || f == "c" || f == "s")) continue;
            forms.push_back(std::string(to) + plain.substr(f.size()));
            break;
        }
    }
    for (const auto& s : kFinals) {
        std::string longer(s.a), shorter(s.b);
        if (plain.size() >= longer.size() && plain.compare(plain.size() - longer.size(), longer.size(), longer) == 0)
            forms.push_back(plain.substr(0, plain.size() - longer.size()) + shorter);
        else if (plain.size() >= shorter.size() && plain.compare(plain.size() - shorter.size(), shorter.size(), shorter) == 0)
            forms.push_back(plain.substr(0, plain.size() - shorter.size()) + longer);
    }
    return forms;
}

std::string Spaced(const std::vector<std::string>& chars) {
    std::string out;
    for (const auto& c : chars) out += (out.empty() ? "" : " ") + c;
    return out;
}

}  // namespace

// Offers the swapped forms in the same tone first, then tones 1 to 4 of the same letters. offer
// drops the syllable itself, any syllable not in `known`, and repeats. With known {zāng, zhǎng,
// zhàng}, "zhāng" gives zāng, zhǎng, zhàng.
std::vector<std::string> ConfusableSyllables(const std::string& syllable, const std::vector<std::string>& known) {
    std::set<std::string> knownSet(known.begin(), known.end());
    ToneSplit t = SplitTone(syllable);
    std::vector<std::string> out;
    auto offer = [&](const std::string& s) {
        if (s != syllable && knownSet.count(s) && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    };
    for (const auto& form : SwappedForms(t.plain)) offer(JoinTone(form, t.tone));
    for (int tone = 1; tone <= 4; ++tone) offer(JoinTone(t.plain, tone));
    return out;
}

// The set sorts and merges the readings of every record, so each syllable is tried once and lines
// come in byte order. A syllable with nothing confusable gets no pair.
std::vector<std::string> BuildConfusablePinyin(const CharacterTable& characters) {
    std::set<std::string> syllables;
    for (const auto& e : characters.Entries()) syllables.insert(e.readings.begin(), e.readings.end());
    std::vector<std::string> known(syllables.begin(), syllables.end());
    std::vector<std::string> lines;
    for (const auto& s : known) {
        auto confusable = ConfusableSyllables(s, known);
        if (confusable.empty()) continue;
        std::string joined;
        for (const auto& c : confusable) joined += (joined.empty() ? "" : "*") + c;
        lines.push_back(s);
        lines.push_back(joined);
    }
    return lines;
}

// bySyllable keeps each reading's characters in entry order. byPlain merges all tones of the same
// letters and holds each character once.
std::vector<std::string> SameSoundLines(const std::vector<SoundEntry>& entries, size_t maxChars, size_t minChars) {
    std::map<std::string, std::vector<std::string>> bySyllable;  // toned
    std::map<std::string, std::vector<std::string>> byPlain;     // toneless, every tone
    for (const auto& e : entries)
        for (const auto& r : e.readings) {
            bySyllable[r].push_back(e.character);
            auto& plain = byPlain[SplitTone(r).plain];
            if (std::find(plain.begin(), plain.end(), e.character) == plain.end()) plain.push_back(e.character);
        }
    std::vector<std::string> lines;
    for (const auto& [syllable, exact] : bySyllable) {
        std::vector<std::string> chars;
        // take stops once `chars` reaches `limit` and skips characters already taken, so a later
        // list only fills the room that is left.
        auto take = [&](const std::vector<std::string>& from, size_t limit) {
            for (const auto& c : from) {
                if (chars.size() >= limit) return;
                if (std::find(chars.begin(), chars.end(), c) == chars.end()) chars.push_back(c);
            }
        };
        take(exact, maxChars);
        const std::string plain = SplitTone(syllable).plain;
        // Other tones and swapped syllables fill up only to minChars. With minChars 5 and two
        // exact characters, at most three more are added; with seven exact characters, none are.
        // The exact characters reappear in byPlain but are skipped as repeats. A syllable left
        // with a single character offers no choice and is dropped.
        take(byPlain[plain], minChars);
        for (const auto& form : SwappedForms(plain))
            if (auto it = byPlain.find(form); it != byPlain.end()) take(it->second, minChars);
        if (chars.size() < 2) continue;
        lines.push_back(syllable);
        lines.push_back(Spaced(chars));
    }
    return lines;
}

std::vector<std::string> BuildSamePronunciation(const CharacterTable& characters, size_t maxChars) {
    std::vector<SoundEntry> entries;
    for (const auto& e : characters.Entries())
        if (e.LevelOne()) entries.push_back({e.character, e.readings});
    return SameSoundLines(entries, maxChars);
}

std::vector<std::string> BuildSimilarCharacters(const CharacterTable& characters, const ComponentTable& components,
                                                size_t maxChars) {
    struct Group {
        int firstRank;
        std::string key;
        std::vector<std::string> chars;
    };
    std::vector<Group> groups;
    for (const auto& [key, members] : components.Families(characters)) {
        // The key leads its group only when it is a level-one record. Members are then added in
        // teaching order up to maxChars.
        Group g{0, key, {}};
        if (const CharacterEntry* k = characters.Find(key); k && k->LevelOne()) g.chars.push_back(key);
        for (const auto& m : members)
            if (g.chars.size() < maxChars && std::find(g.chars.begin(), g.chars.end(), m) == g.chars.end())
                g.chars.push_back(m);
        if (g.chars.size() < 2) continue;
        // firstRank starts above any rank and ends as the lowest rank in the group. Every
        // character here is a record, so Find does not return null.
        g.firstRank = 1 << 30;
        for (const auto& c : g.chars) g.firstRank = std::min(g.firstRank, characters.Find(c)->rank);
        groups.push_back(std::move(g));
    }
    // The group whose earliest-taught character comes first leads, and equal ranks fall back to
    // key order.
    std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        return a.firstRank != b.firstRank ? a.firstRank < b.firstRank : a.key < b.key;
    });
    std::vector<std::string> lines;
    for (const auto& g : groups) lines.push_back(Spaced(g.chars));
    return lines;
}

}  // namespace szt::datagen
