/*
 * Exercises the test generator and its helpers on a small fixture of characters and words.
 * FixtureLists, FixtureStrokes and FixtureLevels turn kChars and kWords into reference lists,
 * stroke lines and a level table. TestGeneratorTest wires these into ExampleWords, CharacterFacts
 * and TestSources, and runs Generate with a seeded slot draw so that each run repeats. Its tests
 * check the option rules, level ceilings, look-alike and syllable relations, key-word uniqueness
 * and the priority of lesson words. Free tests cover the candidate-list helpers, the spreading
 * done by PickQuestions, and AnswerNote.
 */
#include "exam/TestGenerator.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "exam/CharacterFacts.h"
#include "exam/TestCandidates.h"
#include "exam/TestPages.h"
#include "exam/TestSelection.h"
#include "text/GbkSearch.h"
#include "store/ReferenceLists.h"
#include "testing/GbkLiteral.h"
#include "worksheet/ExampleWords.h"

namespace szt {
namespace {

// Passes each literal through gbk, keeping order and duplicates, so expected values have the same
// form as the fixture strings they are compared with.
std::vector<std::string> G(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* s : utf8) out.push_back(gbk(s));
    return out;
}

// Characters: readings, synonyms, antonyms; a teaching level; stroke names; components.
struct FixtureChar {
    const char* c;
    const char* readings;
    int level;
    const char* strokes;
    const char* components;
    const char* synonyms = "";
    const char* antonyms = "";
};
// The levels let tests cut at a ceiling. The 青 family sits at 20–25 and the 中 family at 30–33,
// while 巳, 盅 and 蜻 sit far above. A lesson whose highest level is 33 can therefore never offer
// those three.
const FixtureChar kChars[] = {
    {"中", "zhōng zhòng", 1, "竖 横折 横 竖", ""},
    {"大", "dà dài", 2, "横 撇 捺", "", "巨", "小"},
    {"人", "rén", 3, "撇 捺", ""},
    {"好", "hǎo hào", 4, "撇点 撇 横 横撇 竖钩 横", "女,子"},
    {"山", "shān", 5, "竖 竖折 竖", ""},
    {"水", "shuǐ", 6, "竖钩 横撇 撇 捺", ""},
    {"日", "rì", 7, "竖 横折 横 横", ""},
    {"月", "yuè", 8, "撇 横折钩 横 横", ""},
    {"小", "xiǎo", 9, "竖钩 点 点", "", "", "大"},
    {"天", "tiān", 10, "横 横 撇 捺", ""},
    {"青", "qīng", 20, "横 横 竖 横 竖 横折钩 横 横", ""},
    {"清", "qīng", 21, "点 点 提 横 横 竖 横 竖 横折钩 横 横", "氵,青"},
    {"晴", "qíng", 22, "竖 横折 横 横 横 横 竖 横 竖 横折钩 横 横", "日,青"},
    {"请", "qǐng", 23, "点 横折提 横 横 竖 横 竖 横折钩 横 横", "讠,青"},
    {"情", "qíng", 24, "点 点 竖 横 横 竖 横 竖 横折钩 横 横", "忄,青"},
    {"睛", "jīng", 25, "竖 横折 横 横 横 横 横 竖 横 竖 横折钩 横 横", "目,青"},
    {"钟", "zhōng", 30, "撇 横 横 横 竖提 竖 横折 横 竖", "钅,中"},
    {"终", "zhōng", 31, "撇折 撇折 提 撇 横撇 点 点 点", "纟,冬"},
    {"忠", "zhōng", 32, "竖 横折 横 竖 点 斜钩 点 点", "中,心"},
    {"种", "zhǒng zhòng", 33, "撇 横 竖 撇 点 竖 横折 横 竖", "禾,中"},
    {"己", "jǐ", 40, "横折 横 竖弯钩", ""},
    {"已", "yǐ", 41, "横折 横 竖弯钩", ""},
    {"变", "biàn", 50, "点 横 竖 撇 点 竖 横撇 撇 捺", "", "改"},
    {"改", "gǎi", 51, "横折 横 竖提 撇 横 撇 捺", "己,攵"},
    {"巨", "jù", 60, "横 横折 横 竖折", ""},
    {"巳", "sì", 90, "横折 横 竖弯钩", ""},
    {"盅", "zhōng", 96, "竖 横折 横 竖 竖 横折 竖 竖 横", "中,皿"},
    {"蜻", "qīng", 95, "竖 横折 横 竖 横 点 横 横 竖 横 竖 横折钩 横 横", "虫,青"},
    {"孤", "gū", 70, "横撇 竖钩 提 撇 撇 竖提 点 捺", "子,瓜"},
};
// Each word comes with its space-separated pinyin. 中表 is here so that putting 中 in place of 钟 in
// 钟表 gives a word. 大夫 and 中毒 give 大 and 中 their second readings.
const std::pair<const char*, const char*> kWords[] = {
    {"自己", "zì jǐ"},   {"已经", "yǐ jīng"}, {"变化", "biàn huà"}, {"改变", "gǎi biàn"}, {"巨大", "jù dà"},
    {"大人", "dà rén"},  {"大夫", "dài fu"},  {"大小", "dà xiǎo"},  {"中间", "zhōng jiān"}, {"中毒", "zhòng dú"},
    {"晴天", "qíng tiān"}, {"心情", "xīn qíng"}, {"清水", "qīng shuǐ"}, {"请问", "qǐng wèn"}, {"眼睛", "yǎn jing"},
    {"青草", "qīng cǎo"}, {"钟表", "zhōng biǎo"}, {"中表", "zhōng biǎo"}, {"天气", "tiān qì"}, {"天空", "tiān kōng"},
    {"晴朗", "qíng lǎng"}, {"钟声", "zhōng shēng"}, {"种子", "zhǒng zi"}, {"忠心", "zhōng xīn"}, {"好人", "hǎo rén"}};

ReferenceLists FixtureLists() {
    ReferenceLists lists;
    // Each character takes six lines in CharInfoLines, in a fixed order: the character, its
    // readings, an empty line, a constant, its synonyms and its antonyms.
    for (const auto& c : kChars)
        for (const char* line : {c.c, c.readings, "", "3", c.synonyms, c.antonyms}) lists.CharInfoLines.push_back(gbk(line));
    for (const auto& c : kChars)
        if (*c.components) {
            lists.CharForms.push_back(gbk(c.c));
            lists.CharForms.push_back(gbk(c.components));
            lists.CharForms.push_back("[1-3][4-8]");
        }
    for (const auto& [w, p] : kWords) {
        lists.PhraseWords.push_back(gbk(w));
        lists.PhrasePinyins.push_back(gbk(p));
    }
    lists.WordSource = lists.PhraseWords;
    // The lines come in pairs: a pinyin, then its confusable pinyins joined by '*'. The test on
    // ConfusablePinyinsOf below shows that only the first line of a pair acts as a key.
    lists.ConfusablePinyins = G({"jǐ", "jí*qǐ", "dà", "dá*tà*dǎ", "zhōng", "zōng"});
    return lists;
}

// The lines alternate between a character and its space-separated stroke names; CharacterFacts is
// built from these.
std::vector<std::string> FixtureStrokes() {
    std::vector<std::string> lines;
    for (const auto& c : kChars) {
        lines.push_back(gbk(c.c));
        lines.push_back(gbk(c.strokes));
    }
    return lines;
}

LevelTable FixtureLevels() {
    LevelTable levels;
    for (const auto& c : kChars) levels[gbk(c.c)] = c.level;
    return levels;
}

class TestGeneratorTest : public ::testing::Test {
protected:
    // Slots come from a seeded mt19937, where rng() % 4 + 1 lies in 1 … 4, so the same seed gives
    // the same test. Sections default to every kind, and each notice's kind and text are recorded
    // while its seconds are dropped.
    std::vector<TestQuestion> Generate(const TestLesson& lesson, unsigned seed = 7,
                                       std::set<QuestionKind> sections = {kAllQuestionKinds.begin(),
                                                                          kAllQuestionKinds.end()}) {
        std::mt19937 rng(seed);
        TestGenerator gen(sources, [&rng](int) { return static_cast<int>(rng() % 4) + 1; });
        return gen.Generate(lesson, sections, [this](int kind, const std::string& text, int) {
            notices.push_back({kind, text});
        });
    }
    // Returns the three options other than the right one. correct is 1-based, so slot 3 skips
    // options[2].
    std::vector<std::string> WrongOptions(const TestQuestion& q) {
        std::vector<std::string> wrong;
        for (int k = 0; k < 4; ++k)
            if (k + 1 != q.correct) wrong.push_back(q.options[k]);
        return wrong;
    }

    // Members initialize in declaration order, and words, facts and sources take lists by
    // reference (sources takes the other two as well), so lists must come first.
    ReferenceLists lists = FixtureLists();
    ExampleWords words{lists};
    CharacterFacts facts{lists, FixtureStrokes(), FixtureLevels()};
    // pinyinShown stays empty, so every pinyin counts as shown unless a test sets it.
    TestSources sources{lists, words, facts};
    std::vector<std::pair<int, std::string>> notices;
};

TEST(TestCandidates, SplitsFindsAndPairs) {
    // Empty and repeated parts are dropped: the input with 已 twice and extra spaces gives 已 and 巳
    // once each.
    EXPECT_EQ(SplitParts(gbk(" 已 巳  已 "), " "), G({"已", "巳"}));
    EXPECT_EQ(SplitParts(gbk("jí**qǐ*"), "*"), G({"jí", "qǐ"}));
    EXPECT_TRUE(SplitParts("", " ").empty());
    const auto confusable = G({"jǐ", "jí*qǐ", "qǐ", "jǐ"});
    // A key padded with spaces still finds the line that follows the matching pinyin line.
    EXPECT_EQ(ConfusablePinyinsOf(confusable, gbk(" qǐ ")), gbk("jǐ"));
    EXPECT_EQ(ConfusablePinyinsOf(confusable, gbk("jí*qǐ")), "") << "only pinyin lines are keys";
    const auto sim = G({"己 已 巳", "大 太"});
    EXPECT_EQ(FindSimilarLine(sim, gbk("巳")), gbk("己 已 巳"));
    EXPECT_EQ(FindSimilarLine(sim, gbk("犬")), "");
    // "\xBC\xBA" sits across the two characters of 壹骸 (D2BC BAA1): no match inside them.
    EXPECT_EQ(FindSimilarLine({"\xD2\xBC\xBA\xA1"}, "\xBC\xBA"), "");
    // The lines alternate between a pinyin and the characters of that sound. 变 is found under
    // biān, but 边 is not listed under biàn, so that lookup gives nothing.
    const auto sameLines = G({"biàn", "便 变", "biān", "边 变"});
    EXPECT_EQ(FindSamePronunciationLine(sameLines, gbk("变"), gbk("biān")), gbk("边 变"));
    EXPECT_EQ(FindSamePronunciationLine(sameLines, gbk("边"), gbk("biàn")), "");
}

TEST_F(TestGeneratorTest, LookAlikesShareAComponentOrMostStrokesAndSameSoundsTheSyllable) {
    struct Case {
        const char *a, *b;
        bool alike;
    };
    const Case cases[] = {
        {"己", "已", true},   // the same strokes
        {"晴", "清", true},   // 青 and most strokes
        {"晴", "睛", true},   //
        {"中", "钟", false},  // 中 is in 钟, but 钟 has more than twice its strokes
        {"大", "天", true},   // three of four strokes
        {"大", "人", false},  // two of three strokes, nothing shared
        {"中", "忠", false},  //
        {"晴", "晴", false},  // never itself
    };
    for (const Case& c : cases) EXPECT_EQ(facts.LooksAlike(gbk(c.a), gbk(c.b)), c.alike) << c.a << c.b;
    // Readable at level 24: 睛 (25) and 蜻 (95) are above it; the most alike come first.
    EXPECT_EQ(facts.LookAlikes(gbk("晴"), 24), G({"情", "青", "清", "请"}));
    EXPECT_EQ(facts.LookAlikes(gbk("晴"), 100), G({"睛", "蜻", "情", "青", "清", "请"}));
    EXPECT_EQ(TonelessSyllable(gbk("zhòng")), "zhong");
    EXPECT_EQ(TonelessSyllable(gbk("lǜ")), gbk("lü"));
    // 种 (zhǒng zhòng) matches through its toneless syllable zhong, 盅 at 96 is above 40, and 钟
    // itself is left out. At a level of 20, only 中 (level 1) remains, because 终, 忠 and 种 sit at
    // 31–33.
    EXPECT_EQ(facts.SameSyllable(gbk("钟"), gbk("zhōng"), 40), G({"中", "终", "忠", "种"}));
    EXPECT_EQ(facts.SameSyllable(gbk("钟"), gbk("zhōng"), 20), G({"中"}));
    EXPECT_TRUE(facts.SharesSyllable(gbk("种"), gbk("zhōng")));
    EXPECT_FALSE(facts.SharesSyllable(gbk("晴"), gbk("zhōng")));
    // The result is the highest level among the given characters: max(22, 1, 70) = 70.
    EXPECT_EQ(facts.HighestLevel(G({"晴", "中", "孤"})), 70);
}

TEST_F(TestGeneratorTest, OptionsFollowTheWrongOptionListAndSkipTheEntryOfTheRightSlot) {
    struct Case {
        std::vector<std::string> candidates;
        QuestionKind kind;
        int slot;
        std::vector<std::string> options;  // empty: no question
    };
    // Here is a trace of the first case, with slot 2. Slot 1 takes jí, slot 2 takes the answer jǐ
    // in place of zěn, and slots 3 and 4 take séng and suò.
    const Case cases[] = {
        // One confusable pinyin p: the list is p, zěn, séng, suò.
        {G({"jí", "zěn", "séng", "suò"}), QuestionKind::Pinyin, 2, G({"jí", "jǐ", "séng", "suò"})},
        {G({"jí", "zěn", "séng", "suò"}), QuestionKind::Pinyin, 1, G({"jǐ", "zěn", "séng", "suò"})},
        // 己 with the look-alikes 已 and 巳: entry 3, 中, is not shown.
        {G({"已", "巳", "中", "国", "人", "好"}), QuestionKind::SimilarCharacter, 3, G({"已", "巳", "己", "国"})},
        // Three confusable pinyins and the right one among them: topped up, never repeated.
        {G({"jǐ", "jí", "qǐ", "qí"}), QuestionKind::Pinyin, 4, G({"jí", "qǐ", "qí", "jǐ"})},
        {G({"jí", "jí"}), QuestionKind::Pinyin, 4, G({"jí", "zěn", "séng", "jǐ"})},
        // Exactly three look-alikes fill the three other slots; two make no question.
        {G({"已", "巳", "改"}), QuestionKind::SimilarCharacter, 2, G({"已", "己", "巳", "改"})},
        {G({"已", "巳", "已"}), QuestionKind::SimilarCharacter, 2, {}},
    };
    // Each case gets a fresh generator whose draw always returns the case's slot. It asks about 己,
    // with the reading jǐ in the pinyin cases.
    for (const Case& c : cases) {
        TestGenerator gen(sources, [&](int) { return c.slot; });
        TestQuestion q;
        q.kind = c.kind;
        q.character = gbk("己");
        q.answer = c.kind == QuestionKind::Pinyin ? gbk("jǐ") : gbk("己");
        // MakeQuestion fails when four distinct options cannot be made: 已, 巳, 已 leaves only two
        // distinct wrong options.
        ASSERT_EQ(gen.MakeQuestion(q, c.candidates, 0), !c.options.empty());
        if (c.options.empty()) continue;
        EXPECT_EQ(std::vector<std::string>(q.options.begin(), q.options.end()), c.options);
        EXPECT_EQ(q.correct, c.slot);
    }
}

TEST_F(TestGeneratorTest, WrongOptionsAreOfTheirKindAndNeverAboveTheLessonsHighestLevel) {
    const TestLesson lesson{G({"晴", "天", "钟", "大", "情", "种"}), G({"晴天", "钟表"}), {}};
    const int ceiling = facts.HighestLevel(lesson.characters);  // 种, 33: not 睛, 盅 or 蜻
    // Different seeds move the right slot, and with it which candidate entry is skipped.
    for (unsigned seed : {1u, 7u, 42u, 2024u}) {
        const auto questions = Generate(lesson, seed);
        std::set<QuestionKind> seen;
        for (const auto& q : questions) {
            seen.insert(q.kind);
            EXPECT_EQ(std::set<std::string>(q.options.begin(), q.options.end()).size(), 4u);
            EXPECT_EQ(q.options[q.correct - 1], q.answer);
            for (const auto& o : WrongOptions(q)) {
                // Pinyin options have no level or character relation to check.
                if (q.OffersPinyin()) continue;
                EXPECT_GT(facts.Level(o), 0) << o;
                EXPECT_LE(facts.Level(o), ceiling) << o << " in " << SectionName(q.kind);
                if (q.kind == QuestionKind::SimilarCharacter) {
                    EXPECT_TRUE(facts.LooksAlike(q.character, o)) << o;
                } else if (q.kind == QuestionKind::SameSound) {
                    EXPECT_TRUE(facts.SharesSyllable(o, q.reading)) << o;
                }
                // Putting a wrong option in the key word's place must not give a dictionary word;
                // otherwise that option would also be right.
                if (!q.keyWord.empty()) {
                    std::string other = q.keyWord;
                    ReplaceAll(other, q.character, o);
                    EXPECT_TRUE(words.GetWordPinyin(other).empty()) << other << " would be right too";
                }
            }
        }
        EXPECT_EQ(seen.size(), 5u) << "every section made questions";
    }
    // 钟表's 钟 asked by sound: 中 would make 中表, a word.
    const auto sound = Generate(lesson, 3, {QuestionKind::SameSound});
    auto zhong = std::find_if(sound.begin(), sound.end(), [](const auto& q) { return q.character == gbk("钟"); });
    ASSERT_NE(zhong, sound.end());
    EXPECT_EQ(zhong->keyWord, gbk("钟表"));
    // 中 is excluded even though it shares the syllable and is readable at level 1, because 中表 is
    // in kWords.
    EXPECT_EQ(std::count(zhong->options.begin(), zhong->options.end(), gbk("中")), 0);
}

TEST_F(TestGeneratorTest, NoCharacterTwiceInASectionNoKeyWordTwiceAndTheLessonsWordsFirst) {
    // 大 twice in the list and a polyphone: one pinyin question, on the lesson's reading.
    const TestLesson lesson{G({"大", "中", "大", "晴", "种"}), G({"大夫", "中毒", "晴朗"}), {}};
    // Seed 5 fixes the slots, so the key-word checks below see one definite test.
    const auto questions = Generate(lesson, 5);
    std::set<std::pair<QuestionKind, std::string>> asked;
    std::set<std::string> keyWords;
    for (const auto& q : questions) {
        // set::insert returns false as its second value on a repeat, which marks a character asked
        // twice in one section.
        EXPECT_TRUE(asked.insert({q.kind, q.character}).second) << q.character << " twice in " << SectionName(q.kind);
        if (!q.keyWord.empty()) {
            EXPECT_TRUE(keyWords.insert(q.keyWord).second) << q.keyWord << " twice";
        }
    }
    // These are the expected answer and key word for each character. Lesson words give 大 dài and 中
    // zhòng rather than their first readings. 种 has no lesson word, so the dictionary word 种子
    // gives it zhǒng.
    const std::map<std::string, std::pair<std::string, std::string>> pinyin = {
        {gbk("大"), {gbk("dài"), gbk("大夫")}}, {gbk("中"), {gbk("zhòng"), gbk("中毒")}},
        {gbk("晴"), {gbk("qíng"), gbk("晴朗")}}, {gbk("种"), {gbk("zhǒng"), gbk("种子")}}};
    for (const auto& q : questions) {
        if (q.kind != QuestionKind::Pinyin) continue;
        EXPECT_EQ(std::make_pair(q.answer, q.keyWord), pinyin.at(q.character)) << q.character;
        // lessonWord is true just when the key word came from the lesson's words, which holds for
        // every character here except 种.
        EXPECT_EQ(q.lessonWord, q.character != gbk("种"));
    }
    // 晴朗 is taken by the pinyin question: the look-alike question takes another word.
    auto similar = std::find_if(questions.begin(), questions.end(), [](const auto& q) {
        return q.kind == QuestionKind::SimilarCharacter && q.character == gbk("晴");
    });
    ASSERT_NE(similar, questions.end());
    EXPECT_EQ(similar->keyWord, gbk("晴天"));
    EXPECT_EQ(notices.back().first, 3);
}

TEST_F(TestGeneratorTest, NoMaterialGivesNoQuestions) {
    // An empty lesson has no characters to ask.
    EXPECT_TRUE(Generate({}).empty());
    EXPECT_TRUE(Generate({G({"孤"}), {}, {}}).empty()) << "no word, no look-alike, no relation word";
    EXPECT_TRUE(Generate({G({"龘"}), {}, {}}).empty()) << "no record at all";
    // 己 at its own level has no look-alike to offer (已 41 and 巳 90 are above 40).
    EXPECT_TRUE(Generate({G({"己"}), {}, {}}, 1, {QuestionKind::SimilarCharacter}).empty());
}

TEST_F(TestGeneratorTest, PinyinsWithoutPictureAreNeitherAskedNorOffered) {
    // dài is missing, so the lesson reading of 大 cannot be asked and dà is asked instead. All four
    // options must come from this set. Among 大's confusables dá, tà and dǎ, only dǎ has a picture.
    const std::set<std::string> pictures = {gbk("dà"), gbk("dǎ"), gbk("zěn"), gbk("cèng"), gbk("pōu")};
    // This is set before Generate, which builds its generator from sources at call time.
    sources.pinyinShown = [&](const std::string& p) { return pictures.count(p) != 0; };
    const auto questions = Generate({G({"大"}), G({"大夫"}), {}}, 9, {QuestionKind::Pinyin});
    ASSERT_EQ(questions.size(), 1u) << "dài has no picture: dà is asked";
    for (const auto& option : questions[0].options) EXPECT_TRUE(pictures.count(option)) << option;
    EXPECT_EQ(questions[0].options[questions[0].correct - 1], gbk("dà"));
}

// Questions on characters 0 … n − 1 of a lesson, `sections` of them each.
std::vector<TestQuestion> Fake(int n, const std::vector<QuestionKind>& sections, std::set<int> outlined = {}) {
    // The questions are grouped by section, each group with positions 0 … n − 1; only positions in
    // outlined are flagged.
    std::vector<TestQuestion> out;
    for (QuestionKind kind : sections)
        for (int i = 0; i < n; ++i) {
            TestQuestion q;
            q.kind = kind;
            q.position = i;
            q.outlined = outlined.count(i) != 0;
            out.push_back(q);
        }
    return out;
}

TEST(TestSelection, SpreadsOverTheLessonAndAsksEveryCharacterBeforeAnyTwice) {
    const std::vector<QuestionKind> two = {QuestionKind::Pinyin, QuestionKind::SameSound};
    struct Case {
        std::vector<TestQuestion> questions;
        size_t count;
        std::vector<std::pair<QuestionKind, int>> picked;
    };
    using K = QuestionKind;
    const Case cases[] = {
        // Four of 40 characters: the middle of each tenth, the sections taking turns.
        {Fake(40, two), 4, {{K::Pinyin, 5}, {K::Pinyin, 25}, {K::SameSound, 15}, {K::SameSound, 35}}},
        // The outline's characters first, spread among themselves.
        {Fake(40, two, {30, 31, 32, 33}), 2, {{K::Pinyin, 31}, {K::SameSound, 33}}},
        {Fake(10, two, {9}), 3, {{K::Pinyin, 9}, {K::SameSound, 2}, {K::Pinyin, 6}}},
        // Three characters, five questions: all three once, then again in the other section.
        {Fake(3, two), 5, {{K::Pinyin, 0}, {K::Pinyin, 2}, {K::Pinyin, 1}, {K::SameSound, 1}, {K::SameSound, 0}}},
        {Fake(3, two), 10, {{K::Pinyin, 0}, {K::Pinyin, 1}, {K::Pinyin, 2}, {K::SameSound, 0}, {K::SameSound, 1}, {K::SameSound, 2}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<QuestionKind, int>> got;
        // got is compared in the order PickQuestions returns it, which must be sorted by (kind,
        // position); the expected list is sorted to match.
        for (const auto& q : PickQuestions(c.questions, c.count)) got.emplace_back(q.kind, q.position);
        auto expected = c.picked;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(got, expected) << "count " << c.count;
    }
    // A section with questions on few characters asks those, never a character twice.
    auto mixed = Fake(30, {QuestionKind::Pinyin});
    for (int i : {3, 4}) mixed.push_back(Fake(30, {QuestionKind::Synonym})[static_cast<size_t>(i)]);
    std::set<int> places;
    for (const auto& q : PickQuestions(mixed, 10)) EXPECT_TRUE(places.insert(q.position).second) << q.position;
    EXPECT_EQ(places.size(), 10u);
    // Zero picks give no places, and asking for five of three places gives each place once.
    EXPECT_EQ(SpreadPlaces(10, 0), std::vector<size_t>{});
    EXPECT_EQ(SpreadPlaces(3, 5), (std::vector<size_t>{0, 1, 2}));
}

TEST(TestAnswers, ExplainInChineseOnly) {
    TestQuestion keyed;
    keyed.kind = QuestionKind::Pinyin;
    keyed.keyWord = gbk("植物");
    TestQuestion lesson = keyed;
    lesson.lessonWord = true;
    TestQuestion antonym;
    antonym.kind = QuestionKind::Antonym;
    antonym.character = gbk("大");
    antonym.answer = gbk("小");
    // Latin letters drop the explanation. A lesson word is marked 课文词语 and joined to any Chinese
    // explanation by '；'. An antonym question instead names the relation of its character.
    const struct {
        const TestQuestion& q;
        const char* explanation;
        const char* note;
    } cases[] = {
        {keyed, "plant; vegetation", ""},
        {keyed, "能进行光合作用的生物", "能进行光合作用的生物"},
        {lesson, "plant; vegetation", "课文词语"},
        {lesson, "生物的一大类", "课文词语；生物的一大类"},
        {antonym, "small", "大的反义词"},
    };
    for (const auto& c : cases) EXPECT_EQ(AnswerNote(c.q, gbk(c.explanation)), gbk(c.note)) << c.explanation;
}

}  // namespace
}  // namespace szt
