/*
 * Runs a CRLF dictionary through parsing, grammar building and word lookup, checking each stage's
 * output. The dictionary has silence lines, a sentence with nested brackets, a sentence with an
 * unknown phone and a stray line.
 */
#include "TurnDictionary.h"

#include <gtest/gtest.h>

namespace szt::kadoasr {
namespace {

TEST(TurnDictionaryTest, SentenceLinesBecomeOneGrammarWordEach) {
    const std::string dict =
        "0        [silB]        silB\r\n"
        "1        [silE]        silE\r\n"
        "2        [How are you?]        HH AW AA R Y UW\r\n"
        "2        [I'm [very] well.]        AY M V EH R IY W EH L\r\n"
        "2        [im fine]        im F AY N\r\n"       // a word the list lacked: its letters
        "not a dictionary line\r\n";
    const auto entries = ParseTurnDictionary(dict);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, "How are you?");
    EXPECT_EQ(entries[1].text, "I'm [very] well.") << "brackets inside the sentence stay";
    EXPECT_EQ(entries[1].phones, "AY M V EH R IY W EH L");

    const TurnGrammar g = MakeTurnGrammar(entries);
    EXPECT_EQ(g.jsgf, "#JSGF V1.0;\ngrammar turn;\npublic <sentence> = s0 | s1;\n");
    EXPECT_EQ(g.dictionary, "s0 HH AW AA R Y UW\ns1 AY M V EH R IY W EH L\n");
    // Index 2 is skipped because "im" is not a model phone, so the JSGF lists only s0 and s1.
    EXPECT_EQ(g.skipped, std::vector<size_t>{2});
    EXPECT_TRUE(MakeTurnGrammar({}).jsgf.empty());

    EXPECT_EQ(EntryOfWord("s1", 3), 1);
    // "s3" is out of range for three entries, and the other words fail the "s"-plus-digits shape.
    for (const char* word : {"s3", "s", "x1", "s1a", "<sil>"}) EXPECT_EQ(EntryOfWord(word, 3), -1) << word;
}

}  // namespace
}  // namespace szt::kadoasr
