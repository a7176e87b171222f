/*
 * Unit tests for the Unihan parsers and the character-set selection. Each test feeds small literal
 * inputs and compares the whole result, so a change in field filtering, ordering or deduplication
 * shows up as a mismatch. The parser test checks that only the wanted field and table year are
 * read. The CharacterSet tests check how table positions, a GBK filter, dictionary syllables and
 * punctuation lists combine.
 */
#include "UnihanTables.h"

#include <gtest/gtest.h>

#include "CharacterSet.h"

namespace szt::datagen {
namespace {

TEST(UnihanTables, ReadsTablePositionsAndReadingsOfTheirOwnFieldOnly) {
    // Only kTGH lines with the 2013 prefix count, so the comment, the kGB0 line and the 1999 entry
    // for U+4E86 are all dropped. The trailing \r on the line for 的 must not break its number.
    const std::string mappings =
        "# comment\n"
        "U+4E00\tkTGH\t2013:0001\n"
        "U+4E01\tkGB0\t1234\n"
        "U+7684\tkTGH\t2013:0012\r\n"
        "U+4E86\tkTGH\t1999:0007\n";
    EXPECT_EQ(ParseTablePositions(mappings), (std::map<char32_t, int>{{U'一', 1}, {U'的', 12}}));

    // The readings of 了 arrive as two space-separated position:reading groups, and the kMandarin
    // line is ignored. The two identical readings of 不 collapse to one, so only two keys remain.
    const std::string readings =
        "U+4E86\tkTGHZ2013\t212.080:le 223.010,223.020:liǎo\n"
        "U+4E86\tkMandarin\tle\n"
        "U+4E0D\tkTGHZ2013\t029.030:bù 030.010:bù\n";
    const auto parsed = ParseTableReadings(readings);
    EXPECT_EQ(parsed.at(U'了'), (std::vector<std::string>{"le", "liǎo"}));
    EXPECT_EQ(parsed.at(U'不'), (std::vector<std::string>{"bù"}));
    EXPECT_EQ(parsed.size(), 2u);
}

// Positions 1–3500 are level one and are kept even when the filter rejects everything. 鿦 at
// position 3 is still dropped, so GBK membership is checked apart from the filter. Output follows
// position order, not the order of the map's keys.
TEST(CharacterSet, TakesLevelOneInTableOrderAndOnlyWhatGbkHolds) {
    // 鿦 (U+9FE6) and 𠀀 (U+20000) are outside GBK.
    const std::map<char32_t, int> positions = {
        {U'丁', 2}, {U'一', 1}, {U'的', 3500}, {U'亍', 3501}, {U'丌', 3600}, {U'鿦', 3}, {U'𠀀', 4000}};
    EXPECT_EQ(SelectCharacters(positions, [](const std::string&) { return false; }),
              (std::vector<std::string>{"一", "丁", "的"}));
    EXPECT_EQ(SelectCharacters(positions, [](const std::string&) { return true; }),
              (std::vector<std::string>{"一", "丁", "的", "亍", "丌"}));
    // Beyond level one only what the filter accepts; level one always.
    EXPECT_EQ(SelectCharacters(positions, [](const std::string& c) { return c == "亍"; }),
              (std::vector<std::string>{"一", "丁", "的", "亍"}));
}

// The syllables inside the bracketed dictionary entries join the given ones, sorted by bytes and
// each kept once: hōng appears twice but is listed once, and lóng sorts before lōng. The "[2 x]"
// entry adds nothing to the expected result.
TEST(CharacterSet, DictionarySyllablesJoinTheRecordsOnes) {
    EXPECT_EQ(WithDictionarySyllables({"hōng", "lóng"}, {"[hōng lōng lōng]", "[zhèi ge]", "[2 x]"}),
              (std::vector<std::string>{"ge", "hōng", "lóng", "lōng", "zhèi"}));
}

// Each tone-marked reading also yields its toneless form with ü kept, so lǜ gives lü and ńg gives
// ng. The result must be sorted and hold no adjacent duplicates.
TEST(CharacterSet, SyllablesIncludeToneMarkedAndTonelessFormsWithUmlaut) {
    const std::map<char32_t, std::vector<std::string>> readings = {
        {U'绿', {"lǜ", "lù"}}, {U'了', {"le", "liǎo"}}, {U'女', {"nǚ"}}, {U'嗯', {"ńg", "ňg"}}};
    const auto syllables = PinyinSyllables(readings);
    for (const char* s : {"lǜ", "lü", "lù", "lu", "le", "liǎo", "liao", "nǚ", "nü", "ńg", "ng"})
        EXPECT_NE(std::find(syllables.begin(), syllables.end(), s), syllables.end()) << s;
    EXPECT_TRUE(std::is_sorted(syllables.begin(), syllables.end()));
    EXPECT_EQ(std::adjacent_find(syllables.begin(), syllables.end()), syllables.end());
}

// The built-in marks, such as the full-width comma, are always present. Of the extra list, only
// entries GBK can encode are added, so the emoji and the empty string are left out.
TEST(CharacterSet, PunctuationAddsTheListedMarksThatGbkHolds) {
    const auto marks = PunctuationKeys({"〖", "😀", ""});
    EXPECT_NE(std::find(marks.begin(), marks.end(), "，"), marks.end());
    EXPECT_NE(std::find(marks.begin(), marks.end(), "〖"), marks.end());
    EXPECT_EQ(std::find(marks.begin(), marks.end(), "😀"), marks.end());
    EXPECT_EQ(std::find(marks.begin(), marks.end(), ""), marks.end());
}

}  // namespace
}  // namespace szt::datagen
