/*
 * Tests the word expansion: WordCountOf reading a count out of a combo text, and SelectWords
 * choosing words for each character through a WordPicker built from a source list and a list of
 * known entries. Table cases pin the picking order and the nesting rule. A plain-loop reference
 * picker is checked against the indexed picker on 200 generated sources, and a last test checks
 * the progress callback. Literals are written in UTF-8 and turned into GBK bytes first, since the
 * code under test works on GBK.
 */
#include "text/WordExpansion.h"

#include <gtest/gtest.h>

#include <random>

#include "testing/GbkLiteral.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt {
namespace {

// Converts each UTF-8 literal to GBK, so that case tables can be written as readable text.
std::vector<std::string> G(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* s : utf8) out.push_back(gbk(s));
    return out;
}

TEST(WordExpansion, CountOfComboText) {
    // The count is the digits found anywhere in the text, with a leading blank skipped and a minus
    // sign kept. It is 0 when there are no digits, and a number too large for int is capped at
    // INT32_MAX.
    const std::pair<const char*, int> cases[] = {{"1个", 1}, {"20个", 20}, {"7", 7}, {"3次个", 3}, {"次5", 5},
                                                 {"", 0},    {"个", 0},    {" 4", 4}, {"-2", -2}, {"99999999999", INT32_MAX}};
    for (auto [text, count] : cases) EXPECT_EQ(WordCountOf(gbk(text)), count) << text;
}

TEST(WordExpansion, PickingOrderAndNesting) {
    struct Case {
        const char* name;
        std::vector<std::string> source, known, characters;
        WordCounts counts;
        std::vector<std::string> chosen;
    };
    const Case cases[] = {
        {"a word is picked once", G({"天地", "地方"}), {}, G({"天", "地"}), {1, 0, 0}, G({"天地", "地方"})},
        {"known characters first", G({"人民", "大人"}), G({"大", "人"}), G({"人"}), {1, 0, 0}, G({"大人"})},
        {"no word inside a chosen one", G({"大人物", "大人", "人民"}), {}, G({"大", "人"}), {1, 1, 0},
         G({"大人", "人民"})},  // 大: 大人 (2), 大人物 holds 大人 (3); 人: 大人 taken, 人民; 大人物 holds 大人
        {"no word around a chosen one", G({"人物", "大人物"}), {}, G({"人", "物"}), {1, 1, 0}, G({"人物"})},
        {"all counts zero", G({"天地"}), {}, G({"天"}), {0, 0, 0}, {}},
        {"lengths 2, 3, 4 in turn", G({"春天来了", "春天", "春风吹"}), {}, G({"春"}), {1, 1, 1},
         G({"春天", "春风吹"})},  // 春天来了 holds 春天
        {"entries are trimmed", G({" 春天 ", "春风"}), {}, G({"春"}), {2, 0, 0}, G({"春天", "春风"})},
    };
    for (const auto& c : cases) {
        WordPicker picker(c.source, c.known);
        std::vector<std::string> chosen;
        SelectWords(c.characters, c.counts, picker, chosen, {});
        EXPECT_EQ(chosen, c.chosen) << c.name;
    }
}

// The rule as it reads, for comparison with the indexed picker.
void ReferencePick(const std::vector<std::string>& source, const std::vector<std::string>& known,
                   const std::string& c, size_t length, int count, std::vector<std::string>& chosen) {
    if (count <= 0) return;
    // Each candidate pairs a word with the byte length of what is left once every known entry is
    // removed; a smaller residue means more of the word is already known.
    std::vector<std::pair<std::string, size_t>> cands;
    for (const auto& raw : source) {
        std::string w = Trim(raw);
        // A GBK character is two bytes, so a word of `length` characters has 2*length bytes; words
        // holding a single-byte piece such as "a" get odd sizes and never match.
        if (w.size() != 2 * length || !Contains(w, c)) continue;
        std::string residue = w;
        for (const auto& k : known) ReplaceAll(residue, k, "");
        cands.emplace_back(w, Trim(residue).size());
    }
    // Selection sort by residue, smallest first; the indexed picker must reproduce this exact
    // order, ties included.
    for (size_t i = 0; i < cands.size(); ++i) {
        size_t k = i;
        for (size_t j = i + 1; j < cands.size(); ++j)
            if (cands[j].second < cands[k].second) k = j;
        if (k != i) std::swap(cands[i], cands[k]);
    }
    int n = 0;
    for (const auto& [w, residue] : cands) {
        if (n >= count) break;
        bool clash = false;
        // A word is skipped when it holds, or is held by, any word chosen so far, including words
        // chosen for earlier characters and shorter lengths.
        for (const auto& s : chosen) clash = clash || Contains(s, w) || Contains(w, s);
        if (clash) continue;
        chosen.push_back(w);
        ++n;
    }
}

TEST(WordExpansion, IndexedPickerMatchesTheRuleOnGeneratedSources) {
    const auto alphabet = G({"天", "地", "人", "大", "春", "风", "和", "了"});
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 rng(seed);
        auto piece = [&] {
            // One piece in twenty is "a" and one is a blank, so trimming, inner blanks and
            // single-byte text all occur in the sources.
            unsigned r = rng() % 20;
            return r == 0 ? std::string("a") : r == 1 ? std::string(" ") : alphabet[rng() % alphabet.size()];
        };
        std::vector<std::string> source, known, characters;
        for (int i = 0; i < 60; ++i) {
            std::string w;
            for (size_t k = 0, n = 2 + rng() % 3; k < n; ++k) w += piece();
            source.push_back(w);
        }
        for (const auto& a : alphabet)
            if (rng() % 2) known.push_back(a);
        // Known entries are removed as whole strings, so a two-character entry can shrink a
        // residue in a way no single character does.
        if (seed % 7 == 0) known.push_back(gbk("春风"));  // an entry that is not one character
        for (int i = 0; i < 4; ++i) characters.push_back(alphabet[rng() % alphabet.size()]);
        const WordCounts counts{static_cast<int>(rng() % 4), static_cast<int>(rng() % 3), static_cast<int>(rng() % 3)};

        WordPicker picker(source, known);
        std::vector<std::string> chosen, expected;
        SelectWords(characters, counts, picker, chosen, {});
        // The reference runs per character and then per length 2, 3, 4, all appending to one list;
        // SelectWords must choose in this same order.
        for (const auto& c : characters) {
            ReferencePick(source, known, c, 2, counts.two, expected);
            ReferencePick(source, known, c, 3, counts.three, expected);
            ReferencePick(source, known, c, 4, counts.four, expected);
        }
        // ASSERT stops at the first failing seed, so that seed can be rerun on its own.
        ASSERT_EQ(chosen, expected) << "seed " << seed;
    }
}

TEST(WordExpansion, ProgressAfterEachCharacter) {
    WordPicker picker({}, {});
    std::vector<std::string> chosen, posted;
    SelectWords(G({"天", "地", "人"}), {1, 1, 1}, picker, chosen,
                [&](int kind, const std::string& text, int seconds) {
                    posted.push_back(std::to_string(kind) + GbkToUtf8(text) + std::to_string(seconds));
                });
    // Kind 3 with one second after each of the three characters; 33 and 66 are 100·1/3 and 100·2/3
    // with the fraction dropped.
    EXPECT_EQ(posted, (std::vector<std::string>{"3正在选词，进度:33%1", "3正在选词，进度:66%1", "3正在选词，进度:100%1"}));
}

}  // namespace
}  // namespace szt
