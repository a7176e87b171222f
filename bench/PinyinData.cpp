/*
 * Builds repeatable synthetic pinyin data from fixed seeds, so every run gets the same records,
 * words and lessons. GbkCharacters lists GBK double-byte codes in a fixed row-by-row order.
 * MakePinyinData uses that list for character records and random dictionary words, then reorders
 * the words longest first. MakeLessonText mixes those words with single characters, punctuation
 * marks, digits and line breaks. MakeLessonText needs `data.marks` to be non-empty, which
 * MakePinyinData always ensures.
 */
#include "PinyinData.h"

#include <algorithm>
#include <random>

#include "text/Encoding.h"
#include "text/GbkChars.h"

namespace szt::bench {
namespace {

// Each syllable draws an initial, then a final, and converts the pair to GBK, for example "zh"
// with "óng". This takes two draws from the generator.
std::string Syllable(std::mt19937& rng) {
    static const char* initials[] = {"b", "p", "m", "f", "d", "t", "n", "l", "g", "k", "h", "j", "q", "x", "zh", "ch", "sh", "z", "c", "s", "y", "w"};
    static const char* finals[] = {"ā", "á", "ǎ", "à", "ōng", "óng", "īng", "íng", "ǔ", "ù", "ēn", "én", "iǎo", "iào", "uāng", "e"};
    return Utf8ToGbk(std::string(initials[rng() % std::size(initials)]) + finals[rng() % std::size(finals)]);
}

}  // namespace

std::vector<std::string> GbkCharacters(size_t count) {
    std::vector<std::string> out;
    // Rows B0–F7 with cells A1–FE give 72 × 94 = 6,768 codes. Skipping D7FA–D7FE leaves GBK's
    // 6,763 common characters.
    for (int lead = 0xB0; lead <= 0xF7 && out.size() < count; ++lead)
        for (int trail = 0xA1; trail <= 0xFE && out.size() < count; ++trail) {
            if (lead == 0xD7 && trail > 0xF9) continue;
            out.push_back({static_cast<char>(lead), static_cast<char>(trail)});
        }
    // Past GBK's 6,763 common characters: the extension rows 81–A0.
    for (int lead = 0x81; lead <= 0xA0 && out.size() < count; ++lead)
        for (int trail = 0x40; trail <= 0xFE && out.size() < count; ++trail)
            if (trail != 0x7F) out.push_back({static_cast<char>(lead), static_cast<char>(trail)});
    // The extension rows add 32 × 190 = 6,080 codes, so there are at most 12,843 characters; a
    // larger `count` returns fewer.
    return out;
}

PinyinData MakePinyinData(size_t records, size_t words) {
    PinyinData d;
    std::mt19937 rng(11);
    // At least 3,500 characters are made even for fewer records, because the words below draw from
    // the first 3,500.
    const auto chars = GbkCharacters(std::max<size_t>(records, 3500));
    for (size_t i = 0; i < records; ++i) {
        d.charInfoLines.push_back(chars[i]);
        std::string readings = Syllable(rng);
        if (rng() % 8 == 0) readings += " " + Syllable(rng);
        // Each record is six lines: the character, its readings, and four fixed fields. About one
        // record in eight gets a second reading after a space.
        d.charInfoLines.insert(d.charInfoLines.end(), {readings, "r", "5", "", ""});
    }
    for (size_t i = 0; i < words; ++i) {
        // Seven times in ten a word has two characters. Otherwise a further draw adds 0 to 2
        // characters, so lengths run from two to four.
        size_t len = 2 + (rng() % 10 < 7 ? 0 : rng() % 3);
        std::string w, p;
        for (size_t k = 0; k < len; ++k) {
            w += chars[rng() % 3500];
            p += (k ? " " : "") + Syllable(rng);
        }
        d.words.push_back(w);
        d.pinyins.push_back(p);
    }
    std::vector<size_t> order(words);
    for (size_t i = 0; i < words; ++i) order[i] = i;
    // Sorted by byte length, longest first. The stable sort keeps words of equal length in the
    // order they were generated.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return d.words[a].size() > d.words[b].size(); });
    std::vector<std::string> w2, p2;
    for (size_t i : order) {
        w2.push_back(d.words[i]);
        p2.push_back(d.pinyins[i]);
    }
    d.words.swap(w2);
    d.pinyins.swap(p2);
    for (const char* m : {"，", "。", "！", "？", "、", "；", "：", "“", "”"}) d.marks.push_back(Utf8ToGbk(m));
    return d;
}

std::string MakeLessonText(const PinyinData& data, size_t characters, unsigned seed) {
    std::mt19937 rng(seed);
    const auto chars = GbkCharacters(3500);
    std::string text;
    size_t count = 0;
    while (count < characters) {
        // The draw picks one of five kinds: 0–39 a word, 40–89 a character, 90–96 a mark, 97–98 a
        // digit, 99 a line break.
        unsigned r = rng() % 100;
        if (r < 40 && !data.words.empty()) {
            const std::string& w = data.words[rng() % data.words.size()];
            text += w;
            // Each GBK character here takes two bytes, so a 6-byte word counts as 3. A word can
            // push the total up to 3 past `characters`.
            count += w.size() / 2;
        } else if (r < 90) {
            text += chars[rng() % chars.size()];
            ++count;
        } else if (r < 97) {
            text += data.marks[rng() % data.marks.size()];
            ++count;
        } else if (r < 99) {
            // A digit is a single byte, but it still counts as one character.
            text += static_cast<char>('0' + rng() % 10);
            ++count;
        } else {
            // A line break also counts as one character toward the total.
            text += "\n";
            ++count;
        }
    }
    return text;
}

}  // namespace szt::bench
