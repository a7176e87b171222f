#include "exam/TestGenerator.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "exam/TestCandidates.h"
#include "store/ReferenceLists.h"
#include "testing/GbkLiteral.h"
#include "worksheet/ExampleWords.h"

namespace szt {
namespace {

std::vector<std::string> G(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* s : utf8) out.push_back(gbk(s));
    return out;
}

ReferenceLists FixtureLists() {
    ReferenceLists lists;
    lists.CharInfoLines = G({"己", "jǐ", "己", "3", "", "",         //
                                 "变", "biàn", "又", "8", "改", "",    //
                                 "大", "dà dài", "大", "3", "巨", "小",  //
                                 "中", "zhōng zhòng", "丨", "4", "", "",  //
                                 "孤", "gū", "子", "8", "", ""});
        lists.PhraseWords = G({"自己", "变化", "大人", "大夫", "中间", "中毒", "改变", "巨大", "大小"});
        lists.PhrasePinyins = G({"zì jǐ", "biàn huà", "dà rén", "dài fu", "zhōng jiān", "zhòng dú", "gǎi biàn",
                                 "jù dà", "dà xiǎo"});
        lists.WordSource = lists.PhraseWords;
        lists.ConfusablePinyins = G({"jǐ", "jí*qǐ", "dà", "dá*tà*dǎ", "zhōng", "zōng"});
        return lists;
}

class TestGeneratorTest : public ::testing::Test {
protected:
    TestGeneratorTest() {
        similar = G({"己 已 巳", "变 亦 恋", "大 太 犬 中", "中 申"});
        same = G({"biàn", "便 变 遍 辨", "zhōng", "中 钟 终 忠", "dà", "大 达"});
    }
    std::vector<TestQuestion> Generate(const std::vector<std::string>& chars, unsigned seed = 7,
                                       std::set<QuestionKind> sections = {kAllQuestionKinds.begin(),
                                                                          kAllQuestionKinds.end()}) {
        std::mt19937 rng(seed);
        TestGenerator gen(sources, [&rng](int) { return static_cast<int>(rng() % 4) + 1; });
        return gen.Generate(chars, sections, [this](int kind, const std::string& text, int) {
            notices.push_back({kind, text});
        });
    }

    ReferenceLists lists = FixtureLists();
    ExampleWords words{lists};
    std::vector<std::string> similar, same;
    TestSources sources{lists, words, similar, same};
    std::vector<std::pair<int, std::string>> notices;
};

TEST(TestCandidates, SplitsFindsAndPairs) {
    EXPECT_EQ(SplitParts(gbk(" 已 巳  已 "), " "), G({"已", "巳"}));
    EXPECT_EQ(SplitParts(gbk("jí**qǐ*"), "*"), G({"jí", "qǐ"}));
    EXPECT_TRUE(SplitParts("", " ").empty());
    const auto confusable = G({"jǐ", "jí*qǐ", "qǐ", "jǐ"});
    EXPECT_EQ(ConfusablePinyinsOf(confusable, gbk(" qǐ ")), gbk("jǐ"));
    EXPECT_EQ(ConfusablePinyinsOf(confusable, gbk("jí*qǐ")), "") << "only pinyin lines are keys";
    const auto sim = G({"己 已 巳", "大 太"});
    EXPECT_EQ(FindSimilarLine(sim, gbk("巳")), gbk("己 已 巳"));
    EXPECT_EQ(FindSimilarLine(sim, gbk("犬")), "");
    // "\xBC\xBA" sits across the two characters of 壹骸 (D2BC BAA1): no match inside them.
    EXPECT_EQ(FindSimilarLine({"\xD2\xBC\xBA\xA1"}, "\xBC\xBA"), "");
    const auto sameLines = G({"biàn", "便 变", "biān", "边 变"});
    EXPECT_EQ(FindSamePronunciationLine(sameLines, gbk("变"), gbk("biān")), gbk("边 变"));
    EXPECT_EQ(FindSamePronunciationLine(sameLines, gbk("边"), gbk("biàn")), "");
}

TEST_F(TestGeneratorTest, OptionsFollowTheWrongOptionListAndSkipTheEntryOfTheRightSlot) {
    struct Case {
        std::vector<std::string> candidates;
        bool pinyin;
        int slot;
        std::vector<std::string> options;
    };
    const Case cases[] = {
        // One confusable pinyin p: the list is p, zěn, séng, suò.
        {G({"jí", "zěn", "séng", "suò"}), true, 2, G({"jí", "jǐ", "séng", "suò"})},
        {G({"jí", "zěn", "séng", "suò"}), true, 1, G({"jǐ", "zěn", "séng", "suò"})},
        // 己 with the look-alikes 已 and 巳: entry 3, 中, is not shown.
        {G({"已", "巳", "中", "国", "人", "好"}), false, 3, G({"已", "巳", "己", "国"})},
        // Three confusable pinyins and the right one among them: topped up, never repeated.
        {G({"jǐ", "jí", "qǐ", "qí"}), true, 4, G({"jí", "qǐ", "qí", "jǐ"})},
        {G({"jí", "jí"}), true, 4, G({"jí", "zěn", "séng", "jǐ"})},
    };
    for (const Case& c : cases) {
        TestGenerator gen(sources, [&](int) { return c.slot; });
        TestQuestion q;
        q.kind = c.pinyin ? QuestionKind::Pinyin : QuestionKind::SimilarCharacter;
        q.character = gbk("己");
        q.answer = c.pinyin ? gbk("jǐ") : gbk("己");
        ASSERT_TRUE(gen.MakeQuestion(q, c.candidates, 0));
        EXPECT_EQ(std::vector<std::string>(q.options.begin(), q.options.end()), c.options);
        EXPECT_EQ(q.correct, c.slot);
    }
}

TEST_F(TestGeneratorTest, EveryQuestionOfEverySectionHasOneRightOptionAmongFourDistinctOnes) {
    const auto chars = G({"己", "变", "大", "中", "孤"});
    for (unsigned seed : {1u, 7u, 42u, 2024u}) {
        const auto questions = Generate(chars, seed);
        std::set<QuestionKind> seen;
        for (const auto& q : questions) {
            seen.insert(q.kind);
            const std::set<std::string> distinct(q.options.begin(), q.options.end());
            EXPECT_EQ(distinct.size(), 4u);
            EXPECT_EQ(std::count(q.options.begin(), q.options.end(), q.answer), 1);
            ASSERT_GE(q.correct, 1);
            ASSERT_LE(q.correct, 4);
            EXPECT_EQ(q.options[q.correct - 1], q.answer);
            for (const auto& o : q.options) EXPECT_FALSE(o.empty());
        }
        EXPECT_EQ(seen.size(), 5u) << "every section made questions";
    }
}

TEST_F(TestGeneratorTest, SectionsComeInOrderAndPinyinQuestionsUseWordsThatReadTheCharacterSo) {
    const auto questions = Generate(G({"大", "中"}), 3, {QuestionKind::Pinyin, QuestionKind::Antonym});
    ASSERT_EQ(questions.size(), 5u);
    // 大: dà (大人) and dài (大夫); 中: zhōng (中间) and zhòng (中毒); then 大's antonym 小.
    EXPECT_EQ(questions[0].keyWord, gbk("大人"));
    EXPECT_EQ(questions[1].keyWord, gbk("大夫"));
    EXPECT_EQ(questions[1].answer, gbk("dài"));
    EXPECT_EQ(questions[3].answer, gbk("zhòng"));
    EXPECT_EQ(questions[4].kind, QuestionKind::Antonym);
    EXPECT_EQ(questions[4].answer, gbk("小"));
    EXPECT_TRUE(questions[4].keyWord.empty());
    EXPECT_EQ(questions[4].options[questions[4].correct - 1], gbk("小"));
    EXPECT_EQ(notices.back(), std::make_pair(3, gbk("正在生成第5道试题")));
}

TEST_F(TestGeneratorTest, FewLookAlikesAreToppedUpWithSameSoundCharactersBeforeTheFillers) {
    lists.PhraseWords.push_back(gbk("变成"));
    lists.PhrasePinyins.push_back(gbk("biàn chéng"));
    const std::set<std::string> plausible = {gbk("变"), gbk("亦"), gbk("恋"), gbk("便"), gbk("遍"), gbk("辨")};
    for (unsigned seed : {1u, 7u, 42u}) {
        const auto questions = Generate(G({"变"}), seed, {QuestionKind::SimilarCharacter});
        ASSERT_EQ(questions.size(), 1u);
        for (const auto& option : questions[0].options) EXPECT_TRUE(plausible.count(option)) << option;
    }
}

TEST_F(TestGeneratorTest, PinyinsWithoutPictureAreNeitherAskedNorOffered) {
    const std::set<std::string> pictures = {gbk("dà"), gbk("dǎ"), gbk("zěn"), gbk("cèng"), gbk("pōu")};
    sources.pinyinShown = [&](const std::string& p) { return pictures.count(p) != 0; };
    const auto questions = Generate(G({"大"}), 9, {QuestionKind::Pinyin});
    ASSERT_EQ(questions.size(), 1u) << "dài has no picture";
    // dá and tà, séng and suò have no picture: dǎ, then the fillers that have one.
    for (const auto& option : questions[0].options) EXPECT_TRUE(pictures.count(option)) << option;
    EXPECT_EQ(questions[0].options[questions[0].correct - 1], gbk("dà"));
}

TEST_F(TestGeneratorTest, NoMaterialGivesNoQuestionsAndEnds) {
    EXPECT_TRUE(Generate({}).empty());
    EXPECT_TRUE(Generate(G({"孤"})).empty()) << "no word, no look-alike, no relation word";
    EXPECT_TRUE(Generate(G({"龘"})).empty()) << "no record at all";
    // A synonym that every filler equals cannot happen; a source of repeats is topped up.
    similar = G({"巨 巨 巨"});
    const auto questions = Generate(G({"大"}), 5, {QuestionKind::Synonym});
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(std::set<std::string>(questions[0].options.begin(), questions[0].options.end()).size(), 4u);
}

}  // namespace
}  // namespace szt
