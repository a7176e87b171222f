/*
 * Tests ExtractCharacters and ScanPhrases against reference versions that apply the masking rules
 * literally, one search and one masking pass per record or word, and against fixed cases for
 * order, the slot limits, the mask character and the selection sort. Records and Gbk turn UTF-8
 * literals into GBK test data; Scan builds the index from the very words it scans with, as
 * ScanPhrases requires. The generated tests use fixed seeds, so every round is reproducible.
 */
#include "text/Extraction.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "testing/GbkLiteral.h"
#include "text/GbkSearch.h"
#include "text/Mask.h"

namespace szt {
namespace {

// Each character becomes a six-line record, its character line followed by five empty lines, the
// layout the extraction walks in steps of six.
std::vector<std::string> Records(std::initializer_list<const char*> chars) {
    std::vector<std::string> lines;
    for (const char* c : chars) {
        lines.push_back(gbk(c));
        for (int i = 0; i < 5; ++i) lines.emplace_back();
    }
    return lines;
}

std::vector<std::string> Gbk(std::initializer_list<const char*> items) {
    std::vector<std::string> out;
    for (const char* i : items) out.push_back(gbk(i));
    return out;
}

// The rules as they read: one search and one masking pass per record or word.
// The mask character is the one exception: it is looked up in the lesson as given.
std::vector<std::string> ReferenceExtract(const std::string& original, const std::vector<std::string>& lines) {
    std::string work = original;
    // Sized to the full slot limit rather than the text, so every position below the limit has a
    // slot and reading the slots in order gives first-appearance order.
    std::vector<std::string> slots(kCharacterScanSlots);
    for (size_t i = 0; i < lines.size(); i += 6) {
        if (lines[i].empty()) continue;
        // A masked position never counts for the mask record: in "天春" with records 春 then 鄹, 春 at
        // byte 2 becomes 鄹 in `work`, yet 鄹 is not listed.
        size_t p = lines[i] == MaskChar ? Find(original, lines[i]) : Find(work, lines[i]);
        if (p == npos) continue;
        if (p < kCharacterScanSlots) slots[p] = lines[i];
        ReplaceAll(work, lines[i], MaskChar);
    }
    std::vector<std::string> out;
    for (auto& s : slots)
        if (!s.empty()) out.push_back(s);
    return out;
}

// Takes the text by value because accepted words are masked out of it.
PhraseScanResult ReferenceScan(std::string text, const std::vector<std::string>& words) {
    PhraseScanResult r;
    std::vector<std::string> slots(kPhraseScanSlots);
    for (const auto& w : words) {
        size_t p = Find(text, w);
        if (p == npos || p >= kPhraseScanSlots - 1) continue;
        bool inside = false;
        for (const auto& f : r.FoundPhrases) inside = inside || Contains(f, w);
        if (inside) continue;
        r.FoundPhrases.push_back(w);
        // A later word found at the same position overwrites the slot, so the last accepted word
        // at a position is the one kept, and single-byte words are dropped below.
        slots[p] = w;
        ReplaceAll(text, w, MakeMask(w.size()));
    }
    for (auto& s : slots)
        if (s.size() > 1) r.LessonPhrases.push_back(s);
    OrderLongestFirst(r.LessonPhrases);
    return r;
}

// Builds a fresh index from `words` for each call.
PhraseScanResult Scan(const std::string& text, const std::vector<std::string>& words) {
    PhraseIndex index;
    index.Build(words);
    return ScanPhrases(text, words, index);
}

TEST(ExtractCharacters, ListsKnownCharactersOnceInOrderOfFirstAppearance) {
    auto lines = Records({"风", "吹", "了", "来", "天", "春"});
    EXPECT_EQ(ExtractCharacters(gbk("春天来了，春风吹。"), lines), Gbk({"春", "天", "来", "了", "风", "吹"}));
    EXPECT_TRUE(ExtractCharacters("", lines).empty());
    EXPECT_TRUE(ExtractCharacters(gbk("abc，。123"), lines).empty());
}

TEST(ExtractCharacters, IgnoresOccurrencesBeyondTheSlotArray) {
    auto lines = Records({"春", "天"});
    std::string text(kCharacterScanSlots, 'a');
    text = gbk("天") + text + gbk("春");
    // 天 sits at byte 0; 春 starts at byte 100002, past kCharacterScanSlots, so it is not listed.
    EXPECT_EQ(ExtractCharacters(text, lines), Gbk({"天"}));
}

TEST(ExtractCharacters, MaskCharacterIsListedOnlyWhereTheTextHasIt) {
    // Masking 春 must not make a record for 鄹 find the masked position.
    auto lines = Records({"春", "鄹"});
    EXPECT_EQ(ExtractCharacters(gbk("天春"), lines), Gbk({"春"}));
    EXPECT_EQ(ExtractCharacters(gbk("春天鄹"), lines), Gbk({"春", "鄹"}));
    // A single-byte record sends ExtractCharacters down the plain masking route, which must give
    // the same answer.
    lines.insert(lines.begin(), "a");  // a single-byte record takes the plain route
    lines.insert(lines.begin() + 1, 5, "");
    EXPECT_EQ(ExtractCharacters(gbk("天春"), lines), Gbk({"春"}));
}

TEST(ExtractCharacters, MatchesTheMaskingRuleOnGeneratedTexts) {
    std::mt19937 rng(7);
    const auto pool = Gbk({"春", "天", "来", "了", "风", "吹", "鄹", "大", "，", "a", "1", " "});
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> lines;
        for (int i = 0; i < 8; ++i) {
            // Only the first eight pool entries, all two-byte characters, become records; a record
            // may repeat.
            lines.push_back(pool[rng() % 8]);  // records: Chinese characters, the mask among them
            for (int k = 0; k < 5; ++k) lines.emplace_back();
        }
        // Index 6 is the character line of the second record.
        if (round % 10 == 0) lines[6] = "a";  // a single-byte record takes the plain route
        std::string text;
        for (int i = 0, n = static_cast<int>(rng() % 40); i < n; ++i) text += pool[rng() % pool.size()];
        if (round % 7 == 0) text += "\xB4";  // dangling lead byte
        EXPECT_EQ(ExtractCharacters(text, lines), ReferenceExtract(text, lines)) << "round " << round;
    }
}

TEST(ScanPhrases, LongerPhraseHidesTheWordsInsideIt) {
    auto words = Gbk({"大熊猫", "熊猫"});
    auto r = Scan(gbk("大熊猫和熊猫"), words);
    EXPECT_EQ(r.LessonPhrases, Gbk({"大熊猫"}));
    EXPECT_EQ(r.FoundPhrases, Gbk({"大熊猫"}));
}

TEST(ScanPhrases, OrdersLongestFirstAndIgnoresLateOccurrences) {
    auto words = Gbk({"春天来了", "春风", "风吹"});
    auto r = Scan(gbk("风吹，春天来了"), words);
    EXPECT_EQ(r.LessonPhrases, Gbk({"春天来了", "风吹"}));

    std::string late(kPhraseScanSlots - 1, 'x');
    EXPECT_TRUE(Scan(late + gbk("春风"), Gbk({"春风"})).LessonPhrases.empty());
    // 9999 filler bytes put 春风 at byte 9999, kPhraseScanSlots - 1, which is skipped; 9997 bytes
    // put it at 9997, which is kept.
    std::string early(kPhraseScanSlots - 3, 'x');
    EXPECT_EQ(Scan(early + gbk("春风"), Gbk({"春风"})).LessonPhrases, Gbk({"春风"}));
}

TEST(ScanPhrases, SelectionSortMayReorderEqualLengths) {
    std::vector<std::string> v = {"aa", "b", "cc", "dddd", "ee"};
    // Trace: i=0 swaps dddd with aa, putting aa at index 3; i=1 moves cc forward; i=2 swaps aa
    // with b; i=3 swaps ee with b.
    OrderLongestFirst(v);
    // cc overtakes aa by a swap, then aa comes back before ee: not the input order.
    EXPECT_EQ(v, (std::vector<std::string>{"dddd", "cc", "aa", "ee", "b"}));
}

TEST(ScanPhrases, MatchesTheLiteralRuleOnGeneratedInputs) {
    std::mt19937 rng(11);
    const auto chars = Gbk({"春", "天", "来", "了", "风", "吹", "鄹", "大", "熊", "猫"});
    const auto fillers = Gbk({"，", "。", "a", " ", "1"});
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> words;
        for (int i = 0, n = 3 + static_cast<int>(rng() % 12); i < n; ++i) {
            std::string w;
            for (int k = 0, len = 1 + static_cast<int>(rng() % 4); k < len; ++k) w += chars[rng() % chars.size()];
            words.push_back(w);
        }
        if (round % 25 == 0) words.push_back("a");  // single-byte word: every word is tried
        // Words are put longest first, the order ScanPhrases expects, and both scans then see the
        // same list.
        std::stable_sort(words.begin(), words.end(), [](auto& a, auto& b) { return a.size() > b.size(); });
        std::string text;
        for (int i = 0, n = static_cast<int>(rng() % 60); i < n; ++i)
            text += rng() % 4 ? chars[rng() % chars.size()] : fillers[rng() % fillers.size()];
        auto fast = Scan(text, words);
        auto slow = ReferenceScan(text, words);
        // InTextOrder is not compared because the reference scan never fills it.
        EXPECT_EQ(fast.FoundPhrases, slow.FoundPhrases) << "round " << round;
        EXPECT_EQ(fast.LessonPhrases, slow.LessonPhrases) << "round " << round;
    }
}

}  // namespace
}  // namespace szt
