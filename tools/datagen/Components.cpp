/*
 * Builds the component table from the decomposition source, and the character families on top of
 * it. The constructor walks the character table and keeps a split only when its parts are single
 * GBK Han characters whose stroke counts add up to the character's; each part gets a 1-based
 * stroke range, and index_ maps the character to its split for Find. Families groups level-one
 * characters by the part that is not the radical. FormLines and RelationLines turn the splits and
 * the families into data lines.
 */
#include "Components.h"

#include <algorithm>
#include <set>

#include "Utf8.h"
#include "text/Encoding.h"

namespace szt::datagen {

namespace {

// Looks in the character table first, then the outlines, then Unihan. It returns 0 when none of
// them knows the part, and the constructor then drops the split.
int StrokesOf(const std::string& part, const TextSources& sources, const CharacterTable& characters) {
    if (const CharacterEntry* e = characters.Find(part)) return e->strokes;
    if (auto o = sources.outlines.find(part); o != sources.outlines.end()) return o->second.strokes;
    if (auto u = sources.unihan.find(part); u != sources.unihan.end()) return u->second.totalStrokes;
    return 0;
}

// The component that carries the sound: in a two-part split, the part that is not the radical.
std::string SoundComponent(const ComponentSplit& s, const CharacterEntry& e) {
    // Only a split of exactly two parts, with the radical as one part and not both, has a sound
    // component; any other split gives an empty result.
    if (s.components.size() != 2) return {};
    if (s.components[0] == e.radical && s.components[1] != e.radical) return s.components[1];
    if (s.components[1] == e.radical && s.components[0] != e.radical) return s.components[0];
    return {};
}

}  // namespace

std::string StrokeGroups(const std::vector<std::pair<int, int>>& ranges) {
    std::string out;
    for (const auto& [from, to] : ranges)
        out += "[" + (from == to ? std::to_string(from) : std::to_string(from) + "-" + std::to_string(to)) + "]";
    return out;
}

ComponentTable::ComponentTable(const TextSources& sources, const CharacterTable& characters) {
    for (const CharacterEntry& e : characters.Entries()) {
        auto d = sources.decompositions.find(e.character);
        if (d == sources.decompositions.end() || (d->second.type != "a" && d->second.type != "d")) continue;
        const auto& parts = d->second.parts;
        if (parts.size() < 2 || parts.size() > 8) continue;
        ComponentSplit split{e.character, {}, {}};
        // next is the first stroke of the coming part. For 氵 (3) and 青 (8) the ranges are [1-3]
        // and [4-11] and next ends at 12, so the split stays only if the character has 11 strokes.
        int next = 1;
        bool ok = true;
        for (const std::string& part : parts) {
            int n = StrokesOf(part, sources, characters);
            if (n <= 0 || !IsHanCharacter(part) || Utf8Chars(part).size() != 1 || !FitsGbk(part)) {
                ok = false;
                break;
            }
            split.components.push_back(part);
            split.strokeRanges.emplace_back(next, next + n - 1);
            next += n;
        }
        if (!ok || next - 1 != e.strokes) continue;
        // radicalStrokes are 0-based, hence the +1. When the radical's strokes form one unbroken
        // run, some part must span exactly that run or the split is dropped: {0,1,2} gives lo 1
        // and hi 3 and needs a [1-3] part. A broken run is not checked.
        if (auto o = sources.outlines.find(e.character); o != sources.outlines.end() && !o->second.radicalStrokes.empty()) {
            const auto& rad = o->second.radicalStrokes;
            int lo = *std::min_element(rad.begin(), rad.end()) + 1, hi = *std::max_element(rad.begin(), rad.end()) + 1;
            bool contiguous = hi - lo + 1 == static_cast<int>(rad.size());
            bool matches = std::any_of(split.strokeRanges.begin(), split.strokeRanges.end(),
                                       [&](const std::pair<int, int>& r) { return r.first == lo && r.second == hi; });
            if (contiguous && !matches) continue;
        }
        // The index is taken before the push, so it is the new split's position.
        index_[e.character] = splits_.size();
        splits_.push_back(std::move(split));
    }
}

const ComponentSplit* ComponentTable::Find(const std::string& character) const {
    auto it = index_.find(character);
    return it == index_.end() ? nullptr : &splits_[it->second];
}

std::vector<std::string> ComponentTable::FormLines() const {
    std::vector<std::string> lines;
    for (const auto& s : splits_) {
        std::string keys;
        for (const auto& c : s.components) keys += (keys.empty() ? "" : ",") + c;
        lines.push_back(s.character);
        lines.push_back(keys);
        lines.push_back(StrokeGroups(s.strokeRanges));
    }
    return lines;
}

// Members come in teaching order because the character table is walked in that order. The sound
// part must itself be a record of three or more strokes, and the map keys come in byte order.
std::map<std::string, std::vector<std::string>> ComponentTable::Families(const CharacterTable& characters) const {
    std::map<std::string, std::vector<std::string>> families;
    for (const CharacterEntry& e : characters.Entries()) {  // teaching order
        if (!e.LevelOne()) continue;
        const ComponentSplit* s = Find(e.character);
        if (!s) continue;
        // A stroke or two (丨, 又) is no family likeness a pupil would notice.
        std::string sound = SoundComponent(*s, e);
        const CharacterEntry* component = characters.Find(sound);
        if (component && component->strokes >= 3) families[sound].push_back(e.character);
    }
    return families;
}

// Families with one member are dropped. firstRank starts at the first member's rank, which is the
// lowest since members are in teaching order, and is then lowered by the key's rank. The key is
// written before the members, with no separator between them.
std::vector<std::string> ComponentTable::RelationLines(const CharacterTable& characters) const {
    struct Family {
        int firstRank;
        std::string key, members;
    };
    std::vector<Family> list;
    for (const auto& [key, members] : Families(characters)) {
        if (members.size() < 2) continue;
        Family f{characters.Find(members.front())->rank, key, ""};
        if (const CharacterEntry* k = characters.Find(key)) {
            f.members += key;
            f.firstRank = std::min(f.firstRank, k->rank);
        }
        for (const auto& m : members) f.members += m;
        list.push_back(f);
    }
    std::sort(list.begin(), list.end(), [](const Family& a, const Family& b) {
        return a.firstRank != b.firstRank ? a.firstRank < b.firstRank : a.key < b.key;
    });
    std::vector<std::string> lines;
    for (const auto& f : list) {
        lines.push_back(f.key);
        lines.push_back(f.members);
    }
    return lines;
}

}  // namespace szt::datagen
