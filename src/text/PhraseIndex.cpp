/*
 * Builds an open-addressing hash table over every word and every character-boundary prefix of a
 * word, with keys stored as spans of one arena string. A key's value is the first index of that
 * word, or kPrefixOnly for a prefix that is no word. Later duplicates of a word are chained
 * through nextSame_ in list order. Candidates lets ForEachWordAt extend a key one character at a
 * time from each text position until a lookup misses, then adds the words holding the mask
 * character. An unbuilt index yields nothing.
 */
#include "text/PhraseIndex.h"

#include <algorithm>
#include <numeric>

#include "text/Mask.h"

namespace szt {

uint32_t PhraseIndex::Hash(std::string_view key) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a, then a multiplicative mix for the top bits
    for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
    return static_cast<uint32_t>((h * 0x9E3779B97F4A7C15ull) >> 32);
}

// Uses linear probing from hash & mask up to a free slot. Insert keeps at least a quarter of the
// slots free, so the loop always ends; an empty key would look like a free slot, so it is refused.
int32_t PhraseIndex::Lookup(std::string_view key) const {
    if (slots_.empty() || key.empty()) return kAbsent;
    const uint32_t hash = Hash(key);
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.length == 0) return kAbsent;
        if (s.hash == hash && s.length == key.size() && arena_.compare(s.offset, s.length, key) == 0) return s.value;
    }
}

PhraseIndex::Slot& PhraseIndex::Insert(std::string_view key, uint32_t offset) {
    // With 1024 slots, inserting the 769th key doubles the table, and an empty table first grows
    // to 1024.
    if ((used_ + 1) * 4 > slots_.size() * 3) Grow();
    const uint32_t hash = Hash(key);
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.length == 0) {
            s = Slot{offset, static_cast<uint32_t>(key.size()), hash, kAbsent};
            ++used_;
            return s;
        }
        if (s.hash == hash && s.length == key.size() && arena_.compare(s.offset, s.length, key) == 0) return s;
    }
}

void PhraseIndex::Grow() {
    // Slots move by their stored hash without comparing keys, since each key appears once, and the
    // size stays a power of two.
    std::vector<Slot> old(std::max<size_t>(slots_.size() * 2, 1024));
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.length == 0) continue;
        size_t i = s.hash & mask;
        while (slots_[i].length != 0) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

void PhraseIndex::Build(const std::vector<std::string>& words) {
    // Resets every field, so a rebuilt index keeps nothing from the previous word list.
    slots_.clear();
    used_ = 0;
    nextSame_.assign(words.size(), -1);
    maskWords_.clear();
    wordCount_ = words.size();
    everyWordIsCandidate_ = false;
    wordsEndCleanly_ = true;
    wordChars_.reset();

    size_t total = 0;
    for (const auto& w : words) total += w.size();
    arena_.clear();
    arena_.reserve(total);
    std::vector<size_t> offsets(words.size());
    for (size_t i = 0; i < words.size(); ++i) {
        offsets[i] = arena_.size();
        arena_ += words[i];
    }
    // Every word is a key, and about half as many prefixes again (the dictionary: 121,000
    // words, 175,000 keys); growing stays rare.
    size_t capacity = 1024;
    while (capacity < words.size() * 2) capacity *= 2;
    slots_.assign(capacity, Slot{});
    std::vector<int32_t> lastSame(words.size(), -1);
    for (size_t i = 0; i < words.size(); ++i) {
        std::string_view w(arena_.data() + offsets[i], words[i].size());
        // An empty word is never inserted, because length 0 marks a free slot, so it is never
        // found.
        if (w.empty()) continue;
        if (w.find(MaskChar) != std::string_view::npos) maskWords_.push_back(i);
        wordsEndCleanly_ = wordsEndCleanly_ && EndsCleanly(w);
        for (size_t pos = 0; pos < w.size();) {
            size_t n = GbkCharLength(w, pos);
            wordChars_.set(CharacterKey(w, pos, n));
            // A single-byte character lets masking join text across it, so Candidates then returns
            // every index.
            if (n == 1) everyWordIsCandidate_ = true;
            pos += n;
            Slot& slot = Insert(w.substr(0, pos), static_cast<uint32_t>(offsets[i]));
            if (slot.value == kAbsent) slot.value = kPrefixOnly;
            if (pos == w.size()) {
                // lastSame, indexed by a word's first occurrence, holds the tail of its chain. For
                // words {A, B, A, A}, slot A keeps 0, then nextSame_[0] is 2 and nextSame_[2] is
                // 3, so the walk yields 0, 2, 3.
                if (slot.value == kPrefixOnly) {
                    slot.value = static_cast<int32_t>(i);
                    lastSame[i] = static_cast<int32_t>(i);
                } else {
                    int32_t first = slot.value;
                    int32_t last = lastSame[static_cast<size_t>(first)];
                    nextSame_[static_cast<size_t>(last)] = static_cast<int32_t>(i);
                    lastSame[static_cast<size_t>(first)] = static_cast<int32_t>(i);
                }
            }
        }
    }
}

std::vector<size_t> PhraseIndex::Candidates(std::string_view text) const {
    std::vector<size_t> out;
    if (everyWordIsCandidate_) {
        out.resize(wordCount_);
        std::iota(out.begin(), out.end(), size_t{0});
        return out;
    }
    for (size_t pos = 0; pos < text.size(); pos += GbkCharLength(text, pos))
        ForEachWordAt(text, pos, [&](size_t i) { out.push_back(i); });
    out.insert(out.end(), maskWords_.begin(), maskWords_.end());
    // A word can be found at several positions or be a mask word too, so the result is sorted and
    // deduplicated.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace szt
