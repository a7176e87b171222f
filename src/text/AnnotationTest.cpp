#include "text/Annotation.h"

#include <gtest/gtest.h>

#include "testing/GbkLiteral.h"
#include "text/PinyinOfText.h"

namespace szt {
namespace {

std::vector<std::string> G(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* s : utf8) out.push_back(gbk(s));
    return out;
}

class AnnotationTest : public ::testing::Test {
protected:
    AnnotationTest() {
        for (auto [c, r] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"银", "yín"}, {"行", "xíng háng"}, {"第", "dì"}, {"三", "sān"}, {"课", "kè"}, {"大", "dà dài"},
                 {"熊", "xióng"}, {"猫", "māo"}, {"我", "wǒ"}}) {
            info.push_back(gbk(c));
            info.push_back(gbk(r));
            for (int i = 0; i < 4; ++i) info.emplace_back();
        }
    }
    PinyinSources Sources() { return PinyinSources{info, words, pinyins, marks, nullptr}; }

    std::vector<std::string> info;
    std::vector<std::string> words = G({"大熊猫", "银行", "熊猫"});
    std::vector<std::string> pinyins = G({"dà xióng māo", "yín háng", "xióng māo"});
    std::vector<std::string> marks = G({"，", "。", "！"});
};

TEST_F(AnnotationTest, ItemsAndPinyinOfLessons) {
    struct Case {
        const char* text;
        std::vector<std::string> items, pinyins;
    };
    const Case cases[] = {
        {"银行", G({"银", "行"}), G({"yín", "háng"})},
        {"行", G({"行"}), G({"xíng*háng"})},
        {"第3课", G({"第", "三", "课"}), G({"dì", "sān", "kè"})},
        {"第12课", G({"第", "十", "二", "课"}), G({"dì", "shí", "èr", "kè"})},  // numbers read whole
        {"我\n\n\n\n大熊猫。", G({"我", "#", "大", "熊", "猫", "。"}), G({"wǒ", "#", "dà", "xióng", "māo", "。"})},
        {"我　 我", G({"我", "&", "我"}), G({"wǒ", "&", "wǒ"})},
        {" \n", G({"&", "#"}), G({"&", "#"})},
        // A Latin word is an item of its own without pinyin, glued to no neighbour.
        {"我abc，猫", G({"我", "abc", "，", "猫"}), G({"wǒ", "", "，", "māo"})},
        {"abc行", G({"abc", "行"}), G({"", "xíng*háng"})},
        {"我NBA银行", G({"我", "NBA", "银", "行"}), G({"wǒ", "", "yín", "háng"})},
        {"T-shirt's我", G({"T-shirt's", "我"}), G({"", "wǒ"})},
        {"ＡＢ我", G({"ＡＢ", "我"}), G({"", "wǒ"})},
        // Every bracket and quote is punctuation, listed or not; the character after it
        // keeps its reading.
        {"〔第〕行", G({"〔", "第", "〕", "行"}), G({"〔", "dì", "〕", "xíng*háng"})},
        {"“银行”(我)", G({"“", "银", "行", "”", "(", "我", ")"}), G({"“", "yín", "háng", "”", "(", "wǒ", ")"})},
        {"银[行", G({"银", "[", "行"}), G({"yín", "[", "xíng*háng"})},
        // A character without a record stands alone, without pinyin; other signs are their own.
        {"我們猫", G({"我", "們", "猫"}), G({"wǒ", "", "māo"})},
        {"3+5", G({"三", "+", "五"}), G({"sān", "+", "wǔ"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> numberReadings;
        auto items = SplitItems(gbk(c.text), Sources(), &numberReadings);
        ASSERT_TRUE(items);
        EXPECT_EQ(*items, c.items);
        EXPECT_EQ(PinyinOfItems(*items, Sources(), nullptr, &numberReadings), c.pinyins);
    }
}

TEST_F(AnnotationTest, EmptyLessonHasNoItems) {
    EXPECT_FALSE(SplitItems("", Sources()));
    EXPECT_EQ(SplitItems("\n\r\n\t", Sources()), std::vector<std::string>{"#"}) << "line breaks alone are not empty";
}

TEST_F(AnnotationTest, RunsOfAnotherLengthFallBackToAllReadings) {
    // A word whose pinyin has a syllable too many makes its run longer than its items, so
    // the run's characters get all their readings instead; the rest keeps its words.
    pinyins[1] = gbk("yín háng le");
    auto items = SplitItems(gbk("银行#大熊猫"), Sources());
    ASSERT_TRUE(items);
    EXPECT_EQ(*items, G({"银", "行", "#", "大", "熊", "猫"}));
    EXPECT_EQ(PinyinOfItems(*items, Sources(), nullptr), G({"yín", "xíng*háng", "#", "dà", "xióng", "māo"}));
}

// A long lesson is annotated piece by piece; wherever the pieces are cut, the list must be
// the one the whole text gives: runs of breaks and blanks, words and a word that reaches
// across a sentence end all stay whole.
TEST_F(AnnotationTest, AnnotatingInPiecesGivesTheListOfTheWholeText) {
    words.insert(words.begin(), gbk("猫！我"));
    pinyins.insert(pinyins.begin(), gbk("māo ！ wǒ"));
    const std::string lesson = gbk(
        "银行。大熊猫！我\n第3课\n\n\n\n\n大熊猫，银行。\n \n我　行\t大\r\n熊猫！我。行！行\n"
        "  \n\n银行大熊猫。我\nabc行。");
    const auto items = SplitItems(lesson, Sources());
    ASSERT_TRUE(items);
    const std::string whole = AnnotatedList(*items, PinyinOfItems(*items, Sources(), nullptr));
    for (size_t piece = 1; piece <= lesson.size() + 1; ++piece)
        EXPECT_EQ(AnnotateLessonText(lesson, Sources(), piece), whole) << "pieces of " << piece << " bytes";
    EXPECT_EQ(AnnotateLessonText(lesson + lesson, Sources(), 8), whole + whole);
    EXPECT_FALSE(AnnotateLessonText("", Sources()));
    EXPECT_EQ(AnnotateLessonText("\n\n", Sources(), 1), "#(#)\n");
}

TEST_F(AnnotationTest, AnnotatedListAndPolyphoneCheck) {
    std::string list = AnnotatedList(G({"银", "行"}), G({"yín", "xíng*háng"}));
    EXPECT_EQ(list, gbk("银(yín)\n行(xíng*háng)\n"));
    EXPECT_TRUE(HasUnsettledPolyphone(list));
    EXPECT_FALSE(HasUnsettledPolyphone(gbk("银(yín)\n")));
    EXPECT_FALSE(HasUnsettledPolyphone("*(*)\n")) << "only a star after the first byte counts";
}

TEST_F(AnnotationTest, SplitTokensPutsKnownCharactersMarksAndMasksOnLinesOfTheirOwn) {
    EXPECT_EQ(SplitTokens(gbk("我ab，鄹x猫"), info, marks), gbk("\n我ab\n，\n鄹x\n猫"));
}

TEST_F(AnnotationTest, GetReadings) {
    EXPECT_EQ(GetReadings(info, gbk("行")), gbk("xíng háng"));
    EXPECT_EQ(GetReadings(info, gbk("春")), "");
    EXPECT_EQ(GetReadings(info, "#"), "");
}

TEST_F(AnnotationTest, PinyinOfTextKeepsPunctuationInPlace) {
    EXPECT_EQ(PinyinOfText(gbk("银行，大熊猫！行"), Sources(), {}), gbk("yín háng， dà xióng māo！ xíng*háng"));
    EXPECT_EQ(PinyinOfText("", Sources(), {}), "");
    EXPECT_EQ(PinyinOfText(gbk("  ab  "), Sources(), {}), "ab");
}

TEST_F(AnnotationTest, ProgressShowsTheFirstAndLastValueOfEachPass) {
    std::vector<std::string> posted;
    NoticeSink sink = [&](int kind, const std::string& text, int seconds) {
        posted.push_back(std::to_string(kind) + " " + GbkToUtf8(text) + " " + std::to_string(seconds));
    };
    PinyinOfText(gbk("行"), Sources(), sink);
    // 3 words: 50/3 = 16, then 50; 54 lines, 9 records: (50)/54 + 50 = 50, (50+2400)/54 = 45 → 95.
    EXPECT_EQ(posted, (std::vector<std::string>{"3 正在获取拼音，进度:16% 1", "3 正在获取拼音，进度:50% 1",
                                                "3 正在获取拼音，进度:50% 3", "3 正在获取拼音，进度:95% 3"}));
}

}  // namespace
}  // namespace szt
