#include "text/Extraction.h"

#include <algorithm>
#include <array>
#include <limits>

#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/Mask.h"

namespace szt {
namespace {

/// The straightforward scan: one search and one masking pass per record. Used when a record
/// is not a single two-byte character, where the fast path's assumptions do not hold.
std::vector<std::string> ExtractByMasking(std::string_view text, const std::vector<std::string>& charInfoLines) {
    std::string work(text);
    std::vector<std::string> slots(std::min(work.size(), kCharacterScanSlots));
    for (size_t i = 0; i < charInfoLines.size(); i += 6) {
        const std::string& c = charInfoLines[i];
        if (c.empty()) continue;
        // The mask character counts only where the lesson itself has it, never where an
        // earlier character was masked out.
        size_t p = c == MaskChar ? Find(text, c) : Find(work, c);
        if (p == npos) continue;
        if (p < slots.size()) slots[p] = c;
        ReplaceAll(work, c, MaskChar);
    }
    std::vector<std::string> out;
    for (auto& s : slots)
        if (!s.empty()) out.push_back(std::move(s));
    return out;
}

uint16_t CodeOf(std::string_view s, size_t pos) {
    return static_cast<uint16_t>(static_cast<unsigned char>(s[pos]) << 8 | static_cast<unsigned char>(s[pos + 1]));
}

}  // namespace

std::vector<std::string> ExtractCharacters(std::string_view text, const std::vector<std::string>& charInfoLines) {
    for (size_t i = 0; i < charInfoLines.size(); i += 6)
        if (!charInfoLines[i].empty() && !IsDoubleByteChar(charInfoLines[i]))
            return ExtractByMasking(text, charInfoLines);

    // Every record is one two-byte character, so masking never moves a boundary: the first
    // occurrence of a character is its first position in the original text, unless it was
    // masked by an earlier record. The mask character counts only where the text has it.
    constexpr size_t kNone = std::numeric_limits<size_t>::max();
    std::vector<size_t> firstAt(65536, kNone);
    for (size_t pos = 0; pos < text.size();) {
        size_t n = GbkCharLength(text, pos);
        if (n == 2) {
            size_t& f = firstAt[CodeOf(text, pos)];
            if (f == kNone) f = pos;
        }
        pos += n;
    }
    std::vector<bool> masked(65536, false);
    std::vector<std::pair<size_t, std::string_view>> hits;
    for (size_t i = 0; i < charInfoLines.size(); i += 6) {
        const std::string& c = charInfoLines[i];
        if (c.empty()) continue;
        uint16_t code = CodeOf(c, 0);
        size_t p = masked[code] ? kNone : firstAt[code];
        if (p == kNone) continue;
        if (p < kCharacterScanSlots) hits.emplace_back(p, c);
        masked[code] = true;
    }
    // Each position holds one character, so no two hits share a slot.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    out.reserve(hits.size());
    for (const auto& hit : hits) out.emplace_back(hit.second);
    return out;
}

PhraseScanResult ScanPhrases(std::string_view text, const std::vector<std::string>& phraseWords,
                             const PhraseIndex& index) {
    PhraseScanResult result;
    std::string work(text);
    std::vector<std::pair<size_t, std::string_view>> slots;
    const bool indexed = index.WordCount() == phraseWords.size();
    std::vector<size_t> tries;
    if (indexed) {
        tries = index.Candidates(work);
    } else {
        tries.resize(phraseWords.size());
        for (size_t i = 0; i < tries.size(); ++i) tries[i] = i;
    }
    for (size_t i : tries) {
        const std::string& w = phraseWords[i];
        size_t p = Find(work, w);
        if (p == npos || p >= kPhraseScanSlots - 1) continue;
        bool inside = std::any_of(result.FoundPhrases.begin(), result.FoundPhrases.end(),
                                  [&](const std::string& f) { return Contains(f, w); });
        if (inside) continue;
        result.FoundPhrases.push_back(w);
        slots.emplace_back(p, w);
        ReplaceAll(work, w, MakeMask(w.size()));
    }
    std::stable_sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t k = 0; k < slots.size(); ++k)
        if ((k + 1 == slots.size() || slots[k + 1].first != slots[k].first) && slots[k].second.size() > 1)
            result.LessonPhrases.emplace_back(slots[k].second);
    result.InTextOrder = result.LessonPhrases;
    OrderLongestFirst(result.LessonPhrases);
    return result;
}

void OrderLongestFirst(std::vector<std::string>& phrases) {
    for (size_t i = 0; i < phrases.size(); ++i) {
        size_t m = i;
        for (size_t j = i + 1; j < phrases.size(); ++j)
            if (phrases[j].size() > phrases[m].size()) m = j;
        if (m != i) std::swap(phrases[i], phrases[m]);
    }
}

}  // namespace szt
