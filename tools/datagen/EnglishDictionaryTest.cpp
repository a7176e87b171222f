/*
 * Tests the English dictionary builders: ArpabetToIpa on fixed phone strings, and EnglishEntries
 * on small inputs fed through ParseCmudict, AddWordnetSenses and ParseCedict, checked against the
 * finished entry text with its store escapes.
 */
#include "EnglishDictionary.h"

#include <gtest/gtest.h>

namespace szt::datagen {
namespace {

TEST(EnglishDictionaryTest, ArpabetBecomesIpaWithStressBeforeItsSyllable) {
    // Each stress digit becomes a mark placed before its whole syllable, onset consonants
    // included: "S T R IY1 T" puts ˈ before "str", and AH2 gives the secondary mark ˌ before "k".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"AE1 P AH0 L", "ˈæpəl"},
        {"B AH0 N AE1 N AH0", "bəˈnænə"},
        {"S T R IY1 T", "ˈstrit"},
        {"T IY1 CH ER0", "ˈtitʃɚ"},
        {"K AH2 M P Y UW1 T ER0", "ˌkʌmˈpjutɚ"},
        {"XX1", ""},  // an unknown phone gives no pronunciation rather than a wrong one
    };
    for (const auto& [phones, ipa] : cases) EXPECT_EQ(ArpabetToIpa(phones), ipa) << phones;
}

TEST(EnglishDictionaryTest, EntriesJoinSensesPronunciationAndChineseWords) {
    EnglishSources s;
    // The "apple(2)" variant line must be dropped, and "don't" keeps its apostrophe as a key here;
    // only the entry keyword turns it into "*".
    s.pronunciations = ParseCmudict("apple\tAE1 P AH0 L\napple(2)\tAE1 P L\ndon't\tD OW1 N T\n");
    EXPECT_EQ(s.pronunciations.at("apple"), "AE1 P AH0 L") << "the first pronunciation is kept";
    // The index text opens with a space-led header line; apple's two offsets pick the two data
    // lines, so its senses are numbered in index order, and the quoted example after ";" does not
    // appear in the entry. Only two senses exist, so the cap of 3 does not cut any.
    AddWordnetSenses("  1 licence header\napple n 2 1 @ 2 1 07739125 12633994\nice_cream n 1 0 1 0 07614500\n",
                     "07739125 13 n 01 apple 0 000 | fruit with red or yellow or green skin; \"an apple a day\"\n"
                     "12633994 20 n 01 apple 0 000 | native Eurasian tree\n",
                     "n.", 3, s.senses);
    EXPECT_EQ(s.senses.count("ice_cream"), 0u) << "single words only";
    // These lines cover a whole-gloss match (苹果 for "apple"), a parenthesised prefix that still
    // matches (苹), a two-word gloss that must not make an "apple tree" entry, "to run" giving
    // "run", and "don't" among several glosses.
    s.cedict = ParseCedict("蘋果 苹果 [ping2 guo3] /apple/\n蘋果樹 苹果树 [ping2 guo3 shu4] /apple tree/\n"
                           "蘋 苹 [ping2] /(bound form) apple/\n跑 跑 [pao3] /to run/to escape/\n"
                           "不 不 [bu4] /(negative prefix)/not/no/don't/\n");
    // The expected entry lists 苹果 (count 1000) before 苹 (count 10).
    s.wordCounts = {{"苹果", 1000}, {"苹", 10}};
    const auto entries = EnglishEntries(s);
    ASSERT_TRUE(entries.count("apple"));
    // Layout: headword, IPA in brackets, the label before sense 1 and three spaces before later
    // senses, then "汉语：" with words and toned pinyin joined by "；", every line break written as
    // the two characters "\n".
    EXPECT_EQ(entries.at("apple"),
              "apple\\n[ˈæpəl]\\nn. 1. fruit with red or yellow or green skin\\n   2. native Eurasian tree\\n"
              "汉语：苹果 píngguǒ；苹 píng");
    EXPECT_EQ(entries.at("run"), "run\\n汉语：跑 pǎo") << "\"to run\" names the verb";
    EXPECT_EQ(entries.at("escape"), "escape\\n汉语：跑 pǎo");
    ASSERT_TRUE(entries.count("don*t")) << "quotes are stored as *";
    EXPECT_EQ(entries.at("don*t"), "don*t\\n[ˈdoʊnt]\\n汉语：不 bù");
    EXPECT_EQ(entries.count("apple tree"), 0u);
}

}  // namespace
}  // namespace szt::datagen
