/*
 * Turns a toneless pinyin syllable into phone strings of the English acoustic model. Normalise
 * reduces it to lowercase letters with ü written as v, and a few whole syllables are answered at
 * once. Otherwise the first matching initial in kInitials is split off, y/w spellings and the u
 * after j/q/x are rewritten into the spellings kFinals uses, and the rest must equal one kFinals
 * entry exactly. Each alternative of that final becomes one result, prefixed by the initial's
 * phones. WordPhones multiplies the lists of consecutive syllables into whole-word alternatives,
 * up to a cap.
 */
#include "media/PinyinPhones.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>

namespace szt {
namespace {

struct Entry {
    std::string_view pinyin;
    std::string_view phones;  ///< alternatives separated by "|"
};

// Initials, longest first so that zh/ch/sh win over z/c/s.
constexpr std::array<Entry, 23> kInitials{{
    {"zh", "JH"}, {"ch", "CH"}, {"sh", "SH"}, {"b", "B"}, {"p", "P"},  {"m", "M"}, {"f", "F"}, {"d", "D"},
    {"t", "T"},   {"n", "N"},   {"l", "L"},   {"g", "G"}, {"k", "K"},  {"h", "HH"}, {"j", "JH"}, {"q", "CH"},
    {"x", "SH"},  {"r", "R"},   {"z", "Z"},   {"c", "T S"}, {"s", "S"}, {"y", "Y"}, {"w", "W"},
}};

// Finals as written after an initial (y/w spellings are normalised before the lookup).
constexpr std::array<Entry, 37> kFinals{{
    {"a", "AA"},          {"o", "AO|OW"},        {"e", "AH|ER"},       {"i", "IY"},
    {"u", "UW"},          {"v", "Y UW|IY"},      {"ai", "AY"},         {"ei", "EY"},
    {"ao", "AW"},         {"ou", "OW"},          {"an", "AA N|AE N"},  {"en", "AH N"},
    {"ang", "AA NG"},     {"eng", "AH NG"},      {"ong", "UH NG|OW NG"}, {"er", "ER|AA R"},
    {"ia", "Y AA"},       {"ie", "Y EH"},        {"iao", "Y AW"},      {"iu", "Y OW"},
    {"ian", "Y EH N|Y AE N"}, {"in", "IY N|IH N"}, {"iang", "Y AA NG"}, {"ing", "IY NG|IH NG"},
    {"iong", "Y UH NG"},  {"ua", "W AA"},        {"uo", "W AO|W OW"},  {"uai", "W AY"},
    {"ui", "W EY"},       {"uan", "W AA N"},     {"un", "W AH N|UW N"}, {"uang", "W AA NG"},
    {"ueng", "W AH NG"},  {"ve", "Y UW EH|Y EH"}, {"van", "Y UW AE N|Y AE N"}, {"vn", "Y UW N|IY N"},
    {"io", "Y OW"},
}};

// Splits on '|' in order, e.g. "AO|OW" gives {"AO", "OW"}; a text without '|' gives one element.
std::vector<std::string> Split(std::string_view alternatives) {
    std::vector<std::string> out;
    std::string s(alternatives);
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, '|');) out.push_back(part);
    return out;
}

// Keeps only letters, lowercased, and turns ü (UTF-8 C3 BC) or "u:" into v; tone digits and
// everything else are dropped, so "Lü3" becomes "lv".
std::string Normalise(std::string_view syllable) {
    std::string s;
    for (size_t i = 0; i < syllable.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(syllable[i]);
        // The bounds check keeps a lone trailing C3 byte from reading past the end; such a byte is
        // then dropped as a non-letter.
        if (c == 0xC3 && i + 1 < syllable.size() && static_cast<unsigned char>(syllable[i + 1]) == 0xBC) {
            s += 'v';  // ü in UTF-8
            ++i;
        } else if (std::isalpha(c)) {
            s += static_cast<char>(std::tolower(c));
        } else if (c == ':' && !s.empty() && s.back() == 'u') {
            s.back() = 'v';  // "u:" for ü
        }
    }
    return s;
}

}  // namespace

std::vector<std::string> SyllablePhones(std::string_view syllable) {
    std::string s = Normalise(syllable);
    // A text with no letters, such as "3", has no phones.
    if (s.empty()) return {};
    // Whole syllables whose vowel English lacks: the buzzing i of zi/ci/si, zhi/chi/shi/ri.
    if (s == "zi" || s == "ci" || s == "si") {
        // E.g. "ci" gives {"T S IH", "T S AH"}, the closer approximation first.
        const std::string initial = s[0] == 'z' ? "Z" : s[0] == 'c' ? "T S" : "S";
        return {initial + " IH", initial + " AH"};
    }
    if (s == "zhi" || s == "chi" || s == "shi" || s == "ri") {
        const std::string initial = s == "zhi" ? "JH" : s == "chi" ? "CH" : s == "shi" ? "SH" : "R";
        return {initial + " ER", initial + " IH"};
    }
    std::string initial;
    std::string rest = s;
    for (const Entry& e : kInitials) {
        // The match must leave something after the initial, so a lone "n" gets no initial, keeps
        // "n" as its final and, finding no entry, yields nothing.
        if (s.compare(0, e.pinyin.size(), e.pinyin) == 0 && s.size() > e.pinyin.size()) {
            initial = std::string(e.phones);
            rest = s.substr(e.pinyin.size());
            break;
        }
    }
    // y and w spell the glide: yi → i, ya → ia, yu → ü, wu → u, wa → ua.
    if (initial == "Y") {
        // rest is never empty here, since the initial matched only with letters after it: "yu" →
        // "v", "ya" → "ia", "yin" stays "in".
        if (rest[0] == 'u') rest = "v" + rest.substr(1);
        else if (rest[0] != 'i') rest = "i" + rest;
        initial.clear();
    } else if (initial == "W") {
        // "wu" → "u", "wa" → "ua", "wo" → "uo"; clearing the initial leaves the glide to the
        // final's own W or Y phone.
        if (rest[0] != 'u') rest = "u" + rest;
        initial.clear();
    }
    // After j, q and x a written u is ü.
    if ((initial == "JH" || initial == "CH" || initial == "SH") && !rest.empty() && rest[0] == 'u' &&
        (s[0] == 'j' || s[0] == 'q' || s[0] == 'x'))
        rest = "v" + rest.substr(1);
    // Written short forms: iu = iou, ui = uei, un = uen.
    for (const Entry& e : kFinals) {
        if (rest != e.pinyin) continue;
        std::vector<std::string> out;
        // E.g. "chun": initial CH, final "un", giving {"CH W AH N", "CH UW N"}.
        for (const std::string& final : Split(e.phones)) out.push_back(initial.empty() ? final : initial + " " + final);
        return out;
    }
    return {};
}

std::vector<std::string> WordPhones(std::string_view syllables, size_t limit) {
    // One empty prefix lets the first syllable's phones be taken alone, without a leading blank.
    std::vector<std::string> words = {""};
    std::stringstream in{std::string(syllables)};
    for (std::string syllable; in >> syllable;) {
        const std::vector<std::string> phones = SyllablePhones(syllable);
        // One unknown syllable makes the whole word unknown.
        if (phones.empty()) return {};
        std::vector<std::string> next;
        for (const std::string& w : words)
            for (const std::string& p : phones)
                if (next.size() < limit) next.push_back(w.empty() ? p : w + " " + p);
        words = std::move(next);
    }
    // Blank input never enters the loop and leaves the single empty prefix, which means no phones.
    if (words.size() == 1 && words[0].empty()) return {};
    return words;
}

}  // namespace szt
