/*
 * Tests the speech grammar helpers on small inputs: a GBK word file with repeats and blanks, a
 * table of pinyin syllables with their first phone string, and a tiny lexicon. Results are
 * compared as exact strings, so any change of spacing, line endings or numbering in the generated
 * grammars fails here.
 */
#include "media/SpeechGrammar.h"

#include <gtest/gtest.h>

#include <fstream>

#include "media/PinyinPhones.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

TEST(SpeechGrammarTest, WordFileGivesTheCommandGrammarOfItsDistinctLines) {
    FixtureFolder f;
    // The padded and repeated 三 collapse into one entry, and the blank line is dropped.
    f.WriteBytes("ASRGramma.txt", gbk(" 三 \n三\n\n四\n"));
    const auto words = ReadGrammarWords(f.Abs("ASRGramma.txt"));
    ASSERT_TRUE(words);
    EXPECT_EQ(*words, (std::vector<std::string>{gbk("三"), gbk("四")}));
    // The expected XML holds 三 as a plain literal while the input went through gbk(), so this also
    // checks the conversion back to UTF-8.
    EXPECT_EQ(CommandGrammarXml(*words),
              "<?xml version=\"1.0\"?>\r\n<GRAMMAR LANGID = \"804\">\r\n<DEFINE>\r\n"
              "<ID NAME = \"CMD0\" VAL=\"0\"/>\r\n<ID NAME = \"CMD1\" VAL=\"1\"/>\r\n</DEFINE>\r\n"
              "<RULE NAME =\"CMD0\" ID = \"CMD0\" TOPLEVEL = \"ACTIVE\">\r\n<L><P>三</P></L></RULE>\r\n"
              "<RULE NAME =\"CMD1\" ID = \"CMD1\" TOPLEVEL = \"ACTIVE\">\r\n<L><P>四</P></L></RULE>\r\n"
              "</GRAMMAR>\r\n");
    EXPECT_FALSE(ReadGrammarWords(f.Abs("missing.txt")));
}

TEST(SpeechGrammarTest, PinyinSyllablesBecomeEnglishPhones) {
    struct Case {
        const char* pinyin;
        const char* first;
    } cases[] = {
        {"chun", "CH W AH N"}, {"cun", "T S W AH N"}, {"si4", "S IH"},        {"shi", "SH ER"},
        {"xue", "SH Y UW EH"}, {"lü", "L Y UW"},      {"yue", "Y UW EH"},     {"wo", "W AO"},
        {"yi", "IY"},          {"ju", "JH Y UW"},     {"chuang", "CH W AA NG"}, {"er", "ER"},
    };
    for (const Case& c : cases) {
        const auto phones = SyllablePhones(c.pinyin);
        ASSERT_FALSE(phones.empty()) << c.pinyin;
        EXPECT_EQ(phones.front(), c.first) << c.pinyin;
    }
    EXPECT_TRUE(SyllablePhones("xyz").empty());
    EXPECT_TRUE(WordPhones("chun qqq").empty()) << "an unknown syllable spoils the word";
    // A word's phones join the phones of its syllables with a single space.
    EXPECT_EQ(WordPhones("chun tian").front(), "CH W AH N T Y EH N");
    // Four syllables with alternatives could multiply the pronunciations; with a second argument
    // of 8, the count stays at 8 or fewer.
    EXPECT_LE(WordPhones("lü lü lü lü", 8).size(), 8u);
}

TEST(SpeechGrammarTest, EachAnswerIsOneWordOfTheGrammar) {
    FixtureFolder f;
    // Load skips good(2), so good keeps only "G UH D".
    f.WriteBytes("lex.dict", "good G UH D\ngood(2) G IH D\nmorning M AO R N IH NG\nnight N AY T\n");
    EnglishLexicon english;
    ASSERT_TRUE(english.Load(f.Abs("lex.dict")));
    EXPECT_EQ(english.Phones("Good morning!"), "G UH D M AO R N IH NG");
    EXPECT_EQ(english.Phones("Good evening"), "") << "an unknown word";

    const std::vector<GrammarAnswer> answers = {PronounceAnswer("Good morning", english, ""),
                                                PronounceAnswer("Good evening", english, ""),
                                                PronounceAnswer(gbk("春"), english, "chun")};
    EXPECT_EQ(JsgfGrammar(answers), "#JSGF V1.0;\ngrammar answers;\npublic <answer> = answer0 | answer2;\n");
    // 春 yields two phone strings, which give both answer2 and answer2(2).
    EXPECT_EQ(GrammarDictionary(answers), "answer0 G UH D M AO R N IH NG\nanswer2 CH W AH N\nanswer2(2) CH UW N\n")
        << "an answer with a sound English lacks has more than one pronunciation";
    EXPECT_EQ(AnswerIndexOf("answer2"), 2);
    EXPECT_EQ(AnswerIndexOf("answer"), -1);
    EXPECT_EQ(AnswerIndexOf("<sil>"), -1);
    EXPECT_EQ(JsgfGrammar({}), "") << "no answer, no grammar";
}

}  // namespace
}  // namespace szt
