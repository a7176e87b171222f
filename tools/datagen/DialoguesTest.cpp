/*
 * Checks the dialogue generator on small scripts. It covers how rows link sentences within and
 * across dialogues, which malformed scripts are refused and with what message, and how
 * pronunciations come from a CMUdict map in order of first use with stress digits removed.
 */
#include "Dialogues.h"

#include <gtest/gtest.h>

namespace szt::datagen {
namespace {

// Two dialogues with three said sentences and nine answers, enough to see the last dialogue wrap
// back to the first.
const char* const kScript =
    "# comment\n"
    "= greetings\n"
    "> Hello!\n"
    "- Hi there.\n- Good morning.\n- I'm here.\n"
    "> How are you?\n"
    "- Fine.\n- Very well.\n- Not bad.\n"
    "= food\n"
    "> Are you hungry?\n"
    "- Yes.\n- No.\n- A little.\n";

TEST(DialoguesTest, SaidSentencesLeadToAnswersAndAnswersToTheNextSentence) {
    const auto rows = DialogueRows(ParseDialogueScript(kScript));
    EXPECT_EQ(rows.at("_hello_"), "Hi there.\nGood morning.\nI*m here.") << "apostrophes are stored as *";
    EXPECT_EQ(rows.at("_i_m_here_"), "How are you?");
    EXPECT_EQ(rows.at("_not_bad_"), "Are you hungry?") << "the end of a dialogue leads to the next one";
    EXPECT_EQ(rows.at("_a_little_"), "Hello!") << "and the last dialogue back to the first";
    EXPECT_EQ(rows.at(kOpeningsKey), "Hello!\nAre you hungry?");
    // One row per said sentence, one per answer, and the openings row.
    EXPECT_EQ(rows.size(), 3u + 9u + 1u);
}

TEST(DialoguesTest, MalformedScriptsAreRefusedWithTheirLine) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"> Hello!\n- a.\n- b.\n- c.\n", "line 1"},                                  // no topic
        {"= t\n- Hi.\n", "line 2"},                                                  // answer first
        {"= t\n> Hello!\n- Hi.\n- Yo.\n", "three to five"},                          // two answers
        {"= t\n> Hello!\n- A.\n- B.\n- C.\n- D.\n- E.\n- F.\n", "three to five"},   // six
        {"= t\n> Hi!\n- A.\n- B.\n- C.\n> Hi.\n- D.\n- E.\n- F.\n", "one key"},      // same words, two places
        {"= t\n> Don*t!\n", "apostrophe"},
    };
    for (const auto& c : cases) {
        try {
            DialogueRows(ParseDialogueScript(c.script));
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(DialoguesTest, PronunciationsComeFromCmudictWithoutStress) {
    const auto dialogues = ParseDialogueScript(kScript);
    // All words but two share one pronunciation. "hello" and "i'm" get their own, so stress
    // stripping and a word with an apostrophe can be checked.
    std::unordered_map<std::string, std::string> cmudict;
    for (const char* w : {"hi", "there", "good", "morning", "here", "how", "are", "you", "fine", "very", "well",
                          "not", "bad", "hungry", "yes", "no", "a", "little"})
        cmudict[w] = "HH AY1";
    cmudict["hello"] = "HH AH0 L OW1";
    cmudict["i'm"] = "AY1 M";
    const auto list = DialoguePronunciations(dialogues, cmudict);
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(list[0], (std::pair<std::string, std::string>{"hello", "HH AH L OW"}));
    // Index 2, because "hi" from "Hi there." is the second word first used, after "hello".
    EXPECT_EQ(list[2], (std::pair<std::string, std::string>{"there", "HH AY"}));
    bool apostrophe = false;
    for (const auto& [w, p] : list) apostrophe = apostrophe || (w == "i'm" && p == "AY M");
    EXPECT_TRUE(apostrophe);
    // With "hungry" missing, the lookup for the food dialogue must throw.
    cmudict.erase("hungry");
    EXPECT_THROW(DialoguePronunciations(dialogues, cmudict), std::runtime_error);
}

}  // namespace
}  // namespace szt::datagen
