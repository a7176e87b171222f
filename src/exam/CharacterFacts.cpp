/*
 * Builds lookup tables once, in the constructor, from the shared lists: character records of six
 * lines each, stroke codes from pairs of lines, components from triples, the inverse component
 * map, and a syllable index. Level queries filter by an optional level table. Look-alikes are
 * gathered from components and from characters with a similar stroke count, then ranked by stroke
 * likeness plus a bonus for a shared component. The ranked list is cached per character under a
 * mutex. Syllable queries compare readings with their tone marks stripped.
 */
#include "exam/CharacterFacts.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "exam/TestCandidates.h"
#include "store/Database.h"
#include "store/ReferenceLists.h"
#include "text/Encoding.h"
#include "text/Trim.h"

namespace szt {
namespace {

// A component shared with half the strokes alike is a look-alike (清 晴, 树 村); without a
// shared component it takes three quarters of the strokes in the same order (己 已, 日 目).
constexpr double kLikenessWithComponent = 0.6;
// This ratio also bounds the stroke-count window that AllLookAlikes searches.
constexpr double kLikenessAlone = 0.75;


// At most this many strokes in common: each name counted as often as the rarer of the two has it.
size_t CommonAtMost(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    // The counts form a multiset intersection: a = {1, 1, 2} and b = {1, 3, 1, 1} give 2. The
    // result is an upper bound on the in-order count, so it serves as a cheap filter.
    unsigned char count[256] = {};
    for (unsigned char s : a) ++count[s];
    size_t common = 0;
    for (unsigned char s : b)
        if (count[s] > 0) --count[s], ++common;
    return common;
}

// The longest common subsequence of two stroke lists; a character has well under 64 strokes.
size_t CommonInOrder(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    constexpr size_t kMost = 64;
    // A stroke list of 64 or more gives 0, which keeps the fixed rows in range and lets each entry
    // fit an unsigned char.
    if (a.size() >= kMost || b.size() >= kMost) return 0;
    unsigned char row[kMost + 1] = {}, next[kMost + 1] = {};
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < b.size(); ++j)
            next[j + 1] = a[i] == b[j] ? static_cast<unsigned char>(row[j] + 1) : std::max(row[j + 1], next[j]);
        std::copy(next, next + b.size() + 1, row);
    }
    return row[b.size()];
}

}  // namespace

LevelTable LoadLevelTable(const std::string& path) {
    LevelTable levels;
    auto db = Database::Open(path, OpenMode::ReadWrite);
    // A store that cannot be opened gives an empty table, and then every character counts as
    // readable.
    if (!db) return levels;
    db->ForEachRow("select strkeyword, ilevel from tablename;", {}, [&](const RowView& row) {
        const std::string key = Trim(row.Text(0));
        const int level = static_cast<int>(row.Number(1));
        // Blank keys and levels of 0 or below are dropped, and emplace keeps the first level of a
        // repeated key.
        if (!key.empty() && level > 0) levels.emplace(key, level);
    });
    return levels;
}

std::string TonelessSyllable(std::string_view gbkPinyin) {
    static const std::pair<const char*, const char*> kMarked[] = {
        {"ā", "a"}, {"á", "a"}, {"ǎ", "a"}, {"à", "a"}, {"ē", "e"}, {"é", "e"}, {"ě", "e"}, {"è", "e"},
        {"ī", "i"}, {"í", "i"}, {"ǐ", "i"}, {"ì", "i"}, {"ō", "o"}, {"ó", "o"}, {"ǒ", "o"}, {"ò", "o"},
        {"ū", "u"}, {"ú", "u"}, {"ǔ", "u"}, {"ù", "u"}, {"ǖ", "ü"}, {"ǘ", "ü"}, {"ǚ", "ü"}, {"ǜ", "ü"},
        {"ń", "n"}, {"ň", "n"}, {"ǹ", "n"}, {"ḿ", "m"}};
    // Matching happens in UTF-8, because the toned letters are multibyte there. ü is kept and only
    // its tone is removed.
    std::string utf8 = GbkToUtf8(Trim(gbkPinyin));
    for (const auto& [marked, plain] : kMarked)
        for (size_t at = utf8.find(marked); at != std::string::npos; at = utf8.find(marked, at))
            utf8.replace(at, std::char_traits<char>::length(marked), plain);
    return Utf8ToGbk(utf8);
}

CharacterFacts::CharacterFacts(const ReferenceLists& lists, const std::vector<std::string>& strokeNameLines,
                               LevelTable levels)
    : lists_(lists), levels_(std::move(levels)) {
    const auto& info = lists.CharInfoLines;
    // Each record spans six lines: the character at offset 0, readings at 1, synonyms at 4 and
    // antonyms at 5. Empty or repeated characters keep no second record.
    for (size_t i = 0; i < info.size(); i += 6) {
        if (info[i].empty() || !record_.emplace(info[i], i).second) continue;
        // Every reading is filed under its toneless syllable, in record order.
        for (const auto& r : Readings(info[i])) syllables_[TonelessSyllable(r)].emplace_back(info[i], r);
    }
    std::unordered_map<std::string, unsigned char> codes;
    for (size_t i = 0; i + 1 < strokeNameLines.size(); i += 2) {
        Strokes strokes;
        for (const auto& name : SplitAtBlanks(Trim(strokeNameLines[i + 1])))
            strokes.push_back(codes.emplace(name, static_cast<unsigned char>(codes.size() % 256)).first->second);
        strokes_.emplace(Trim(strokeNameLines[i]), std::move(strokes));
    }
    for (const auto& [c, strokes] : strokes_) {
        if (strokes.empty()) continue;
        // The stored pointers refer into strokes_, which is not changed after construction, and
        // elements of an unordered_map keep their addresses across rehashing.
        if (byStrokeCount_.size() <= strokes.size()) byStrokeCount_.resize(strokes.size() + 1);
        byStrokeCount_[strokes.size()].emplace_back(c, &strokes);
    }
    const auto& forms = lists.CharForms;
    // CharForms comes in triples: the character, then its comma-separated component keys; the
    // third line is not read here.
    for (size_t i = 0; i + 1 < forms.size(); i += 3) {
        const std::string c = Trim(forms[i]);
        if (c.empty() || components_.count(c)) continue;
        std::vector<std::string> keys = SplitParts(forms[i + 1], ",");
        // builtOn_ maps each component back to the characters using it, so siblings can be found.
        for (const auto& k : keys) builtOn_[k].push_back(c);
        components_.emplace(c, std::move(keys));
    }
}

std::string CharacterFacts::RecordLine(std::string_view c, size_t offset) const {
    auto it = record_.find(std::string(c));
    // An unknown character, or a record cut short at the end of the list, gives "".
    if (it == record_.end() || it->second + offset >= lists_.CharInfoLines.size()) return {};
    return Trim(lists_.CharInfoLines[it->second + offset]);
}

std::vector<std::string> CharacterFacts::Readings(std::string_view c) const {
    std::vector<std::string> readings;
    // Readings split at blanks and then at "*", duplicates dropped and first order kept, so "a*b
    // a" gives a, b.
    for (const auto& part : SplitParts(RecordLine(c, 1), " "))
        for (auto& r : SplitParts(part, "*"))
            if (std::find(readings.begin(), readings.end(), r) == readings.end()) readings.push_back(std::move(r));
    return readings;
}

std::vector<std::string> CharacterFacts::Synonyms(std::string_view c) const { return SplitParts(RecordLine(c, 4), " "); }
std::vector<std::string> CharacterFacts::Antonyms(std::string_view c) const { return SplitParts(RecordLine(c, 5), " "); }

int CharacterFacts::Level(std::string_view c) const {
    auto it = levels_.find(std::string(c));
    return it == levels_.end() ? 0 : it->second;
}

bool CharacterFacts::Readable(std::string_view c, int ceiling) const {
    if (levels_.empty()) return true;
    const int level = Level(c);
    // With a table present, an unlisted character (level 0) is never readable.
    return level > 0 && level <= ceiling;
}

int CharacterFacts::HighestLevel(const std::vector<std::string>& characters) const {
    int highest = 0;
    for (const auto& c : characters) highest = std::max(highest, Level(c));
    // A lesson none of whose characters has a level sets no bound.
    return highest > 0 ? highest : INT_MAX;
}

const std::vector<std::string>* CharacterFacts::Components(std::string_view c) const {
    auto it = components_.find(std::string(c));
    return it == components_.end() ? nullptr : &it->second;
}

bool CharacterFacts::ShareComponent(std::string_view a, std::string_view b) const {
    const auto* ca = Components(a);
    const auto* cb = Components(b);
    auto has = [](const std::vector<std::string>* keys, std::string_view k) {
        return keys && std::find(keys->begin(), keys->end(), k) != keys->end();
    };
    // One character being a component of the other counts as sharing.
    if (has(ca, b) || has(cb, a)) return true;
    if (!ca || !cb) return false;
    for (const auto& k : *ca)
        if (has(cb, k)) return true;
    return false;
}

double CharacterFacts::StrokeLikeness(std::string_view a, std::string_view b) const {
    auto sa = strokes_.find(std::string(a));
    auto sb = strokes_.find(std::string(b));
    if (sa == strokes_.end() || sb == strokes_.end() || sa->second.empty() || sb->second.empty()) return 0;
    const size_t longer = std::max(sa->second.size(), sb->second.size());
    // Dividing by the longer list means an in-order count of 6 over lists of 8 and 6 strokes gives
    // 0.75.
    return static_cast<double>(CommonInOrder(sa->second, sb->second)) / static_cast<double>(longer);
}

bool CharacterFacts::LooksAlike(std::string_view a, std::string_view b) const {
    if (a == b || a.empty() || b.empty()) return false;
    const double likeness = StrokeLikeness(a, b);
    // At 0.75 the strokes alone decide; from 0.6 up, a shared component is also required.
    if (likeness >= kLikenessAlone) return true;
    return likeness >= kLikenessWithComponent && ShareComponent(a, b);
}

std::vector<std::string> CharacterFacts::LookAlikes(std::string_view c, int ceiling) const {
    std::vector<std::string> out;
    for (const auto& o : AllLookAlikes(std::string(c)))
        if (Readable(o, ceiling)) out.push_back(o);
    return out;
}

const std::vector<std::string>& CharacterFacts::AllLookAlikes(const std::string& self) const {
    // The lock covers both the lookup and the computation. The returned reference stays valid
    // after release because cache entries are never erased and map elements do not move.
    std::lock_guard lock(lookAlikesMutex_);
    if (auto known = lookAlikes_.find(self); known != lookAlikes_.end()) return known->second;
    std::vector<std::string> found;
    auto consider = [&](const std::string& o) {
        if (o != self && std::find(found.begin(), found.end(), o) == found.end() && LooksAlike(self, o))
            found.push_back(o);
    };
    // Candidates are the components themselves, other characters built on the same components, and
    // characters built on self; all are checked by LooksAlike.
    if (const auto* keys = Components(self)) {
        for (const auto& k : *keys) {
            consider(k);
            if (auto it = builtOn_.find(k); it != builtOn_.end())
                for (const auto& o : it->second) consider(o);
        }
    }
    if (auto it = builtOn_.find(self); it != builtOn_.end())
        for (const auto& o : it->second) consider(o);
    if (auto mine = strokes_.find(self); mine != strokes_.end() && !mine->second.empty()) {
        // Three quarters in common needs counts within a quarter of the larger one.
        const size_t n = mine->second.size();
        // For n = 8, low is 6 and high is 10, since 0.75 of the larger count in common needs m ≥
        // 0.75·n and n ≥ 0.75·m.
        const size_t low = static_cast<size_t>(std::ceil(static_cast<double>(n) * kLikenessAlone));
        const size_t high = static_cast<size_t>(std::floor(static_cast<double>(n) / kLikenessAlone));
        for (size_t m = low; m <= high && m < byStrokeCount_.size(); ++m)
            for (const auto& [o, strokes] : byStrokeCount_[m])
                if (const double needed = kLikenessAlone * static_cast<double>(std::max(n, m));
                    CommonAtMost(mine->second, *strokes) >= needed && CommonInOrder(mine->second, *strokes) >= needed &&
                    o != self && std::find(found.begin(), found.end(), o) == found.end())
                    found.push_back(o);
    }
    // A shared component adds 0.25 to the stroke likeness, which places such characters ahead of
    // ones that are alike by strokes only.
    auto score = [&](const std::string& o) { return StrokeLikeness(self, o) + (ShareComponent(self, o) ? 0.25 : 0); };
    std::vector<std::pair<double, std::string>> ranked;
    for (auto& o : found) ranked.emplace_back(score(o), std::move(o));
    std::stable_sort(ranked.begin(), ranked.end(), [&](const auto& x, const auto& y) {
        if (x.first != y.first) return x.first > y.first;
        const int lx = Level(x.second), ly = Level(y.second);
        // Ties go to the lower level, so unlevelled characters come first, and then to byte order.
        return lx != ly ? lx < ly : x.second < y.second;
    });
    std::vector<std::string> out;
    for (auto& [s, o] : ranked) out.push_back(std::move(o));
    // The full list is cached regardless of level, and LookAlikes applies the ceiling on each
    // call.
    return lookAlikes_.emplace(self, std::move(out)).first->second;
}

bool CharacterFacts::SharesSyllable(std::string_view c, std::string_view pinyin) const {
    const std::string wanted = TonelessSyllable(pinyin);
    for (const auto& r : Readings(c))
        if (TonelessSyllable(r) == wanted) return true;
    return false;
}

std::vector<std::string> CharacterFacts::SameSyllable(std::string_view c, std::string_view pinyin, int ceiling) const {
    auto it = syllables_.find(TonelessSyllable(pinyin));
    if (it == syllables_.end()) return {};
    const std::string reading = Trim(pinyin);
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& e : it->second)
        if (e.first != c && Readable(e.first, ceiling)) entries.push_back(e);
    std::stable_sort(entries.begin(), entries.end(), [&](const auto& x, const auto& y) {
        const bool ex = x.second == reading, ey = y.second == reading;
        // Entries with exactly the given toned reading come first. Within each group the stable
        // sort orders by level and keeps record order for equal levels.
        if (ex != ey) return ex;
        return Level(x.first) < Level(y.first);
    });
    std::vector<std::string> out;
    for (auto& e : entries)
        if (std::find(out.begin(), out.end(), e.first) == out.end()) out.push_back(std::move(e.first));
    return out;
}

}  // namespace szt
