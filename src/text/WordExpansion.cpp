/*
 * Picks practice words from a word list for each character of a lesson. WordPicker trims the list
 * once and indexes each entry made only of two-byte characters under every character it holds.
 * PickWords gathers candidates of the requested length and orders them by the bytes left after
 * known characters are removed. It then appends those that neither contain nor lie inside an
 * earlier choice, recording each in the sets Clashes consults. SelectWords runs this for two-,
 * three- and four-character words per character and reports progress.
 */
#include "text/WordExpansion.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "text/Encoding.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt {
namespace {

// Lead byte high, trail byte low; the caller must keep pos + 1 inside s.
uint16_t CodeAt(std::string_view s, size_t pos) {
    return static_cast<uint16_t>(static_cast<unsigned char>(s[pos]) << 8 | static_cast<unsigned char>(s[pos + 1]));
}

/// True when `s` is made of two-byte characters only.
bool AllDoubleByte(std::string_view s) {
    // Steps two bytes at a time and stops at the first character that is not two bytes long; an
    // empty text gives true.
    for (size_t pos = 0; pos < s.size(); pos += 2)
        if (GbkCharLength(s, pos) != 2) return false;
    return true;
}

}  // namespace

int WordCountOf(std::string_view comboText) {
    std::string t(comboText);
    ReplaceAll(t, "\xB4\xCE", "");  // 次
    size_t pos = t.find_first_not_of(" \t\r\n\v\f");
    if (pos == std::string::npos) return 0;
    bool negative = false;
    if (t[pos] == '+' || t[pos] == '-') negative = t[pos++] == '-';
    long long value = 0;
    // The value is capped at INT_MAX so a long run of digits cannot overflow; "-5" gives -5.
    for (; pos < t.size() && t[pos] >= '0' && t[pos] <= '9'; ++pos) value = std::min<long long>(value * 10 + (t[pos] - '0'), INT_MAX);
    return static_cast<int>(negative ? -value : value);
}

WordPicker::WordPicker(const std::vector<std::string>& wordSource, const std::vector<std::string>& knownChars)
    : known_(knownChars), knownCode_(65536, false), byCharacter_(65536) {
    for (const auto& k : knownChars) {
        if (k.empty()) continue;
        // One known entry that is not a single two-byte character disables the code table, and
        // ResidueLength falls back to string removal.
        if (!IsDoubleByteChar(k)) knownClean_ = false;
        else knownCode_[CodeAt(k, 0)] = true;
    }
    source_.reserve(wordSource.size());
    for (const auto& w : wordSource) source_.push_back(Trim(w));
    for (size_t i = 0; i < source_.size(); ++i) {
        const std::string& w = source_[i];
        if (w.empty()) continue;
        if (!AllDoubleByte(w)) {
            otherEntries_.push_back(i);
            continue;
        }
        for (size_t pos = 0; pos < w.size(); pos += 2) {
            auto& list = byCharacter_[CodeAt(w, pos)];
            // Indices are added in ascending order, so checking the back keeps one copy per list
            // even when a character repeats; 天天 lands once under 天.
            if (list.empty() || list.back() != i) list.push_back(i);
        }
    }
}

std::vector<size_t> WordPicker::CandidatesOf(std::string_view c, size_t byteLength) const {
    std::vector<size_t> out;
    auto fits = [&](size_t i) { return source_[i].size() == byteLength && Contains(source_[i], c); };
    if (!IsDoubleByteChar(c)) {
        for (size_t i = 0; i < source_.size(); ++i)
            if (fits(i)) out.push_back(i);
        return out;
    }
    // Entries of two-byte characters contain c exactly when c is one of their characters;
    // the others are searched as they are. Both lists ascend, so a merge keeps file order.
    const auto& indexed = byCharacter_[CodeAt(c, 0)];
    size_t a = 0, b = 0;
    while (a < indexed.size() || b < otherEntries_.size()) {
        // An entry sits in only one of the two lists, so equal indices never meet; the smaller
        // index is taken first.
        bool takeIndexed = b == otherEntries_.size() || (a < indexed.size() && indexed[a] < otherEntries_[b]);
        size_t i = takeIndexed ? indexed[a++] : otherEntries_[b++];
        if (fits(i)) out.push_back(i);
    }
    return out;
}

size_t WordPicker::ResidueLength(const std::string& word) const {
    if (knownClean_ && AllDoubleByte(word)) {
        // Removing whole characters leaves the others aligned, so the residue is just the
        // characters that are not known.
        size_t left = 0;
        // With 天 known, 天地 leaves 2 bytes and 地球 leaves 4.
        for (size_t pos = 0; pos < word.size(); pos += 2) left += knownCode_[CodeAt(word, pos)] ? 0 : 2;
        return left;
    }
    std::string residue = word;
    // Known entries are removed in the order given, and the leftover is trimmed before its bytes
    // are counted.
    for (const auto& k : known_) ReplaceAll(residue, k, "");
    return Trim(residue).size();
}

bool WordPicker::Clashes(const std::string& word, const std::vector<std::string>& chosen) const {
    // The sets cover every chosen word only while each word remembered so far was two-byte only;
    // after that, each chosen word is compared as a substring.
    if (chosenClean_ && AllDoubleByte(word)) {
        if (chosenParts_.count(word)) return true;  // inside (or equal to) a chosen word
        for (size_t from = 0; from < word.size(); from += 2)
            for (size_t to = from + 2; to <= word.size(); to += 2)
                if (chosenSet_.count(word.substr(from, to - from))) return true;  // holds a chosen word
        return false;
    }
    for (const auto& s : chosen)
        if (Contains(s, word) || Contains(word, s)) return true;
    return false;
}

void WordPicker::Remember(const std::string& word) {
    if (!AllDoubleByte(word)) {
        chosenClean_ = false;
        return;
    }
    chosenSet_.insert(word);
    for (size_t from = 0; from < word.size(); from += 2)
        for (size_t to = from + 2; to <= word.size(); to += 2) chosenParts_.insert(word.substr(from, to - from));
}

void WordPicker::PickWords(std::string_view character, size_t length, int count, std::vector<std::string>& chosen) {
    if (count <= 0) return;
    std::vector<Candidate> candidates;
    // Length is in characters, so 2 * length bytes matches words of two-byte characters.
    for (size_t i : CandidatesOf(character, 2 * length)) candidates.push_back({&source_[i], ResidueLength(source_[i])});
    // Strict less-than puts the earliest of equal residues first at each step, but the swaps can
    // move later ties out of source order.
    for (size_t i = 0; i < candidates.size(); ++i) {
        size_t k = i;
        for (size_t j = i + 1; j < candidates.size(); ++j)
            if (candidates[j].residue < candidates[k].residue) k = j;
        if (k != i) std::swap(candidates[i], candidates[k]);
    }
    int picked = 0;
    for (const auto& c : candidates) {
        if (picked >= count) break;
        // A rejected candidate does not count toward count; picking stops after count words or
        // when candidates run out.
        if (Clashes(*c.word, chosen)) continue;
        chosen.push_back(*c.word);
        // Remember must follow each push so the sets stay in step with chosen for the next
        // Clashes.
        Remember(*c.word);
        ++picked;
    }
}

void SelectWords(const std::vector<std::string>& characters, const WordCounts& counts, WordPicker& picker,
                 std::vector<std::string>& chosen, const NoticeSink& progress) {
    const size_t n = characters.size();
    for (size_t i = 0; i < n; ++i) {
        // Lengths go two, three, then four, so shorter words are chosen first and can block longer
        // words that contain them.
        const std::string c = Trim(characters[i]);
        picker.PickWords(c, 2, counts.two, chosen);
        picker.PickWords(c, 3, counts.three, chosen);
        picker.PickWords(c, 4, counts.four, chosen);
        if (progress) {
            char number[32];
            // Whole percent of characters done: 3 of 8 gives 37. n is nonzero inside the loop.
            std::snprintf(number, sizeof number, "%zu", 100 * (i + 1) / n);
            progress(3, Utf8ToGbk("正在选词，进度:") + number + "%", 1);
        }
    }
}

}  // namespace szt
