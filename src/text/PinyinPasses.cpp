#include "text/PinyinPasses.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/RecordIndex.h"

namespace szt {
namespace {

constexpr size_t kRecordStride = 6;
using CharSet = std::bitset<65536>;

uint16_t CodeAt(std::string_view s, size_t pos) {
    return static_cast<uint16_t>(static_cast<unsigned char>(s[pos]) << 8 | static_cast<unsigned char>(s[pos + 1]));
}

uint16_t KeyAt(std::string_view s, size_t pos, size_t n) { return CharacterKey(s, pos, n); }

void AddCharacters(std::string_view s, CharSet& chars) {
    for (size_t pos = 0; pos < s.size();) {
        size_t n = GbkCharLength(s, pos);
        chars.set(KeyAt(s, pos, n));
        pos += n;
    }
}

/// True when no character of `s` is in `chars`.
bool AvoidsCharacters(std::string_view s, const CharSet& chars) {
    for (size_t pos = 0; pos < s.size();) {
        size_t n = GbkCharLength(s, pos);
        if (chars.test(KeyAt(s, pos, n))) return false;
        pos += n;
    }
    return true;
}

std::string LiteralWordPasses(std::string text, const std::vector<std::string>& words,
                              const std::vector<std::string>& pinyins) {
    for (size_t k = 0; k < words.size(); ++k) {
        if (words[k].empty() || Find(text, words[k]) == npos) continue;
        ReplaceAll(text, words[k], " " + CollapseBlanks(k < pinyins.size() ? pinyins[k] : std::string()));
    }
    return text;
}

/// The literal passes, skipping the words that cannot change the text: a word that neither
/// occurs in the original text nor holds a blank or a character of some pinyin (nor ends in
/// a lone lead byte) can only ever meet original text, where it does not occur.
std::string RestrictedWordPasses(std::string_view text, const std::vector<std::string>& words,
                                 const std::vector<std::string>& pinyins, const PhraseIndex& index) {
    CharSet inserted;
    inserted.set(' ');
    for (const auto& p : pinyins) {
        if (!EndsCleanly(p)) return LiteralWordPasses(std::string(text), words, pinyins);
        AddCharacters(p, inserted);
    }
    std::vector<uint8_t> use(words.size(), 0);
    for (size_t pos = 0; pos < text.size(); pos += GbkCharLength(text, pos))
        index.ForEachWordAt(text, pos, [&](size_t w) { use[w] = 1; });
    for (size_t w = 0; w < words.size(); ++w)
        if (!use[w] && (!EndsCleanly(words[w]) || !AvoidsCharacters(words[w], inserted))) use[w] = 1;
    std::string t(text);
    for (size_t k = 0; k < words.size(); ++k) {
        if (!use[k] || words[k].empty() || Find(t, words[k]) == npos) continue;
        ReplaceAll(t, words[k], " " + CollapseBlanks(k < pinyins.size() ? pinyins[k] : std::string()));
    }
    return t;
}

std::string LiteralRecordPasses(std::string text, const std::vector<std::string>& lines) {
    for (size_t i = 0; i < lines.size(); i += kRecordStride) {
        if (lines[i].empty() || Find(text, lines[i]) == npos) continue;
        ReplaceAll(text, lines[i], " " + JoinedReadings(i + 1 < lines.size() ? lines[i + 1] : std::string()));
    }
    return text;
}

std::string ReadingsLine(const std::vector<std::string>& lines, size_t record) {
    return record + 1 < lines.size() ? lines[record + 1] : std::string();
}

}  // namespace

std::string CollapseBlanks(std::string text) {
    for (std::string_view run : {"     ", "    ", "   ", "  "}) ReplaceAll(text, run, " ");
    return text;
}

std::string JoinedReadings(std::string_view readingsLine) {
    std::string r = CollapseBlanks(std::string(readingsLine));
    std::replace(r.begin(), r.end(), ' ', '*');
    return r;
}

std::string ReplaceWordsByPinyin(std::string_view text, const std::vector<std::string>& words,
                                 const std::vector<std::string>& pinyins, const PhraseIndex* index) {
    std::unique_ptr<PhraseIndex> own;
    if (!index || index->WordCount() != words.size()) {
        own = std::make_unique<PhraseIndex>();
        own->Build(words);
        index = own.get();
    }
    // Once a word is replaced its place holds " " + pinyin. When no word uses a character of
    // an inserted pinyin, no later word can match in or across inserted text, so each word
    // takes exactly its occurrences in the original text that no earlier word took, leftmost
    // first. A word ending in a lone lead byte could pair with the text after it; those go
    // the literal way. Everything here costs the length of the text, not of the word list:
    // the facts about the list come with its index.
    if (!index->WordsEndCleanly()) return RestrictedWordPasses(text, words, pinyins, *index);

    std::vector<std::pair<uint32_t, uint32_t>> hits;  // word, position
    for (size_t pos = 0; pos < text.size(); pos += GbkCharLength(text, pos))
        index->ForEachWordAt(text, pos, [&](size_t w) { hits.emplace_back(static_cast<uint32_t>(w), pos); });
    if (hits.empty()) return std::string(text);
    // Positions ascend per word already; order the hits by word, keeping that.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<uint8_t> taken(text.size(), 0);
    std::vector<int32_t> claimAt(text.size(), -1);  // index into `inserted`
    std::vector<std::string> inserted;
    std::vector<uint32_t> insertedWord;
    for (size_t k = 0; k < hits.size();) {
        const uint32_t w = hits[k].first;
        const size_t len = words[w].size();
        int32_t slot = -1;
        for (; k < hits.size() && hits[k].first == w; ++k) {
            const uint32_t pos = hits[k].second;
            if (std::any_of(taken.begin() + pos, taken.begin() + pos + len, [](uint8_t t) { return t != 0; })) continue;
            if (slot < 0) {
                std::string with = " " + CollapseBlanks(w < pinyins.size() ? pinyins[w] : std::string());
                bool clashes = false;
                for (size_t at = 0; at < with.size() && !clashes;) {
                    const size_t n = GbkCharLength(with, at);
                    clashes = index->HasWordCharacter(KeyAt(with, at, n));
                    at += n;
                }
                if (clashes || !EndsCleanly(with)) return RestrictedWordPasses(text, words, pinyins, *index);
                slot = static_cast<int32_t>(inserted.size());
                inserted.push_back(std::move(with));
                insertedWord.push_back(w);
            }
            std::fill(taken.begin() + pos, taken.begin() + pos + len, uint8_t{1});
            claimAt[pos] = slot;
        }
    }
    std::string out;
    out.reserve(text.size() * 2);
    for (size_t pos = 0; pos < text.size();) {
        if (claimAt[pos] >= 0) {
            const auto slot = static_cast<size_t>(claimAt[pos]);
            out += inserted[slot];
            pos += words[insertedWord[slot]].size();
        } else {
            out += text[pos++];
        }
    }
    return out;
}

std::string ReplaceCharactersByReadings(std::string_view text, const std::vector<std::string>& charInfoLines,
                                        const RecordIndex* index) {
    RecordIndex own;
    if (!index || !index->Describes(charInfoLines)) {
        own.Build(charInfoLines);
        index = &own;
    }
    // With every record one two-byte character and no inserted readings holding a record
    // character, each character is replaced by its first record in a single scan.
    if (!index->SingleCharacters()) return LiteralRecordPasses(std::string(text), charInfoLines);
    std::unordered_map<uint16_t, std::string> inserted;  // the few characters a text holds
    std::string out;
    out.reserve(text.size() * 4);
    for (size_t pos = 0; pos < text.size();) {
        const size_t n = GbkCharLength(text, pos);
        const int32_t record = n == 2 ? index->FirstRecordLine(CodeAt(text, pos)) : -1;
        if (record < 0) {
            out.append(text, pos, n);
        } else {
            auto [it, fresh] = inserted.try_emplace(CodeAt(text, pos));
            if (fresh) {
                it->second = " " + JoinedReadings(ReadingsLine(charInfoLines, static_cast<size_t>(record)));
                const std::string& with = it->second;
                bool clashes = false;
                for (size_t at = 0; at < with.size() && !clashes;) {
                    const size_t m = GbkCharLength(with, at);
                    clashes = m == 2 && index->RecordCount(CodeAt(with, at)) > 0;
                    at += m;
                }
                if (clashes || !EndsCleanly(with)) return LiteralRecordPasses(std::string(text), charInfoLines);
            }
            out += it->second;
        }
        pos += n;
    }
    return out;
}

std::string BreakBeforeRecordCharacters(std::string_view text, const std::vector<std::string>& charInfoLines,
                                        const RecordIndex* index) {
    RecordIndex own;
    if (!index || !index->Describes(charInfoLines)) {
        own.Build(charInfoLines);
        index = &own;
    }
    if (!index->SingleCharacters()) {
        std::string t(text);
        for (size_t j = 0; j < charInfoLines.size(); j += kRecordStride)
            if (!charInfoLines[j].empty()) ReplaceAll(t, charInfoLines[j], "\n" + charInfoLines[j]);
        return t;
    }
    // A line break is one byte below every lead byte, so inserting it never moves a boundary.
    std::string out;
    out.reserve(text.size() * 3 / 2);
    for (size_t pos = 0; pos < text.size();) {
        const size_t n = GbkCharLength(text, pos);
        if (n == 2) out.append(index->RecordCount(CodeAt(text, pos)), '\n');
        out.append(text, pos, n);
        pos += n;
    }
    return out;
}

}  // namespace szt
