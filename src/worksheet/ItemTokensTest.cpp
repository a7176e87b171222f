// Item rules of the worksheet workspace: predicates, token list, annotated list, marks,
// example words, stroke counts and image names.
#include <gtest/gtest.h>

#include "testing/GbkLiteral.h"
#include "text/Annotation.h"
#include "text/Encoding.h"
#include "text/Mask.h"
#include "worksheet/AnnotatedList.h"
#include "worksheet/ExampleWords.h"
#include "worksheet/ImageNames.h"
#include "worksheet/ItemTokens.h"
#include "worksheet/MarkFlags.h"
#include "platform/headless/HeadlessTextBox.h"

namespace szt {
namespace {

std::vector<std::string> G(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* s : utf8) out.push_back(gbk(s));
    return out;
}

std::vector<std::string> Records(std::initializer_list<const char*> chars) {
    std::vector<std::string> lines;
    for (const char* c : chars) {
        lines.push_back(gbk(c));
        for (int i = 0; i < 5; ++i) lines.push_back("");
    }
    return lines;
}

const std::vector<std::string> kRecords = Records({"春", "天", "来", "了", "风", "吹", "一", "三", "课"});
const std::vector<std::string> kMarks = G({"，", "。", "！", "……"});
const ItemPredicates kIs(kRecords, kMarks);

TEST(ItemPredicates, KnownCharactersAndPunctuation) {
    struct Case {
        const char* text;
        bool known, punctuation;
    } cases[] = {
        {"春天", true, false}, {"", true, false},   {" 春 ", true, false}, {"#", false, false},
        {"&", false, false},   {"，", false, true}, {"　，", false, true}, {"春a", false, false},
        {"鄹", false, false},  {"……", false, true}, {"3", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kIs.KnownCharacters(gbk(c.text)), c.known) << c.text;
        EXPECT_EQ(kIs.Punctuation(gbk(c.text)), c.punctuation) << c.text;
    }
}

TEST(ItemTokens, BuildTokenListFollowsTheAnnotationItemRules) {
    struct Case {
        const char* text;
        std::vector<std::string> items;
    } cases[] = {
        {"春天 来了。\n第3课", G({"春", "天", "&", "来", "了", "。", "#", "第", "三", "课"})},
        {"春\r\n\n\n天", G({"春", "#", "天"})},
        {"春　　  天", G({"春", "&", "天"})},
        {"春x风……吹", G({"春x", "风", "……", "吹"})},
        {"\n", G({"#"})},
    };
    for (const auto& c : cases) {
        auto items = BuildTokenList(gbk(c.text), kIs, kMarks);
        ASSERT_TRUE(items) << c.text;
        EXPECT_EQ(*items, c.items) << c.text;
    }
    EXPECT_FALSE(BuildTokenList("", kIs, kMarks));
}

TEST(AnnotatedList, ParseTakesTheFirstReadingAndSkipsLinesWithoutPinyin) {
    ItemLists lists = ParseAnnotatedList(gbk("春(chūn)\n行(xíng*háng)\n(x)\nabc\n #(#)\r\n，(，)\n&( & )\n*(*a)"));
    EXPECT_EQ(lists.characters, G({"春", "行", "#", "，", "&", "*"}));
    EXPECT_EQ(lists.pinyins, G({"chūn", "xíng", "#", "，", "&", "*a"}));
    EXPECT_TRUE(HasUnsettledReadings(gbk("行(xíng*háng)")));
    EXPECT_FALSE(HasUnsettledReadings("*(*)"));
    EXPECT_EQ(UnsettledLines(gbk("春(chūn)\n行(xíng*háng)\n")), G({"行(xíng*háng)"}));
}

TEST(AnnotatedList, HighlightMarksEveryOccurrence) {
    HeadlessTextBox box;
    box.SetText(gbk("行(xíng*háng)\n了(le*liǎo)\n"));
    HighlightInAnnotatedList(box, "*");
    ASSERT_EQ(box.Highlights().size(), 2u);
    EXPECT_EQ(box.Highlights()[0].start, gbk("行(xíng").size());
    EXPECT_EQ(box.Highlights()[1].rgb, 0xFF9912u);
}

TEST(MarkFlags, LongerMarkedWordsAreMaskedFirst) {
    auto items = ReadMarkedItems(gbk("风\nx\n\t\n春天\r\n"));
    EXPECT_EQ(items, G({"春天", "风"})) << "one-byte lines dropped, longest first";
    // 春天 first, so both its characters are marked; 风 elsewhere is marked too; 春 of 春风
    // is not; punctuation is no known character.
    auto flags = BuildMarkFlags(gbk("春天来了，\n春风吹。"), items, kIs, kMarks);
    const std::string m(MaskChar);
    EXPECT_EQ(flags, (std::vector<std::string>{m, m, gbk("来"), gbk("了"), gbk("春"), m, gbk("吹")}));
    EXPECT_TRUE(IsBlankCell(flags, 0));
    EXPECT_FALSE(IsBlankCell(flags, 2));
    EXPECT_TRUE(IsBlankCell(flags, 5));
    EXPECT_TRUE(IsBlankCell(flags, 7)) << "past the flags";
    EXPECT_TRUE(IsBlankCell({}, 0)) << "nothing marked: every known character is a blank";
    flags = BuildMarkFlags(gbk("春天来了，\n春风吹。"), {}, kIs, kMarks);
    EXPECT_TRUE(flags.empty()) << "an unmarked lesson must not turn every blank into a tracing copy";
    EXPECT_TRUE(IsBlankCell(flags, 3));
}

// The sheets walk items in which digits are numerals with cells of their own; the blanks
// must still fall on the marked words, on the fill-in items (BuildTokenList) and on the
// annotated items of the look-pinyin sheet (SplitItems) alike.
TEST(MarkFlags, BlanksStayOnTheMarkedWordsAroundDigitsAndLetters) {
    const auto records = Records({"我", "们", "种", "下", "了", "棵", "西", "红", "柿", "苗", "二", "年", "级",
                                  "班", "一", "三", "树", "零"});
    const auto marks = G({"，", "。", "（", "）"});
    const ItemPredicates is(records, marks);
    const std::vector<std::string> none;
    const PinyinSources sources{records, none, none, marks};
    struct Case {
        const char* text;
        const char* marked;  // the marked items pane
        const char* blanks;  // the items that become empty grids, in order
    } cases[] = {
        {"我们种下了12棵西红柿苗。", "西红柿", "西红柿"},
        {"二年级（3）班种下了西红柿苗", "西红柿", "西红柿"},
        {"种下了１２棵西红柿苗", "西红柿", "西红柿"},
        {"abc西红柿 de苗", "西红柿", "西红柿"},
        {"种了3棵 ab树\n10棵树", "树", "树树"},
        {"我们种下了12棵西红柿苗，3棵苗", "西红柿\n12棵\n棵苗", "一二棵西红柿棵苗"},
        {"二年级（3）班", "（3）班", "三班"},
    };
    for (const auto& c : cases) {
        const std::string text = gbk(c.text), pane = gbk(c.marked);
        const auto flags = BuildMarkFlags(text, ReadMarkedItems(pane), is, marks);
        const std::vector<std::string> itemLists[] = {*BuildTokenList(text, is, marks), *SplitItems(text, sources)};
        for (const auto& items : itemLists) {
            std::string blanks;
            int known = -1;
            for (const auto& item : items)
                if (is.KnownCharacters(item) && IsBlankCell(flags, ++known)) blanks += item;
            EXPECT_EQ(GbkToUtf8(blanks), c.blanks) << c.text << " / " << c.marked;
        }
    }
}

TEST(ExampleWords, LessonWordsThenPracticeWordsThenTheMostFrequent) {
    ReferenceLists lists;
    lists.WordSource = G({"春天", "大熊猫", "天空", "行人"});
    // Longest first, then most frequent.
    lists.PhraseWords = G({"大熊猫", "春天", "天空", "丝绦", "绦虫", "行人", "银行", "果子", "子弹", "结果"});
    lists.PhrasePinyins = G({"dà xióng māo", "chūn tiān", "tiān kōng", "sī tāo", "tāo chóng", "xíng rén", "yín háng",
                             "guǒ zi", "zǐ dàn", "jié guǒ"});
    ExampleWords words(lists);
    EXPECT_EQ(words.GetWordPinyin(gbk("春天")), gbk("chūn tiān")) << "without brackets";
    const auto lesson = words.TwoCharacterWords(gbk("碧玉妆成一树高，万条垂下绿丝绦。结果子，果子，a天空"));
    EXPECT_EQ(lesson, G({"丝绦", "结果", "果子", "天空"})) << "pairs of characters only, once, in text order";
    struct Case {
        const char* character;
        const char* pinyin;
        const char* word;
    } cases[] = {
        {"绦", "tāo", "丝绦"},   // the lesson's own word, not the dictionary's 绦虫
        {"绦", "", "丝绦"},
        {"子", "zi", "果子"},    // the lesson's word that reads 子 as the lesson does
        {"子", "zǐ", "子弹"},    // no lesson or practice word reads zǐ: the dictionary's
        {"天", "tiān", "天空"},  // the lesson's word before the practice word 春天
        {"行", "xíng", "行人"},
        {"行", "háng", "银行"},
        {"熊", "xióng", ""},     // only a three-character word
        {"果", "guǒ", "结果"},
        {"果", "guō", "结果"},   // no word reads it so: the first with the character
    };
    for (const auto& c : cases)
        EXPECT_EQ(GbkToUtf8(words.ChooseExampleWord(gbk(c.character), gbk(c.pinyin), lesson)), c.word)
            << c.character << c.pinyin;
    EXPECT_EQ(GbkToUtf8(words.ChooseExampleWord(gbk("天"), gbk("tiān"), {})), "春天") << "the practice list's first";

    struct SyllableCase {
        const char* pinyin;
        const char* first;
        const char* second;
    } syllableCases[] = {{"chūn tiān", "chūn", "tiān"}, {"zhuāng　zhòng", "zhuāng", "zhòng"}, {"a b", "a", "b"}};
    for (const auto& c : syllableCases) {
        WordSyllables s = SplitWordSyllables(gbk(c.pinyin));
        EXPECT_EQ(s.first, gbk(c.first)) << c.pinyin;
        EXPECT_EQ(s.second, gbk(c.second)) << c.pinyin;
    }
}

TEST(ExampleWords, StrokeCountsCountNamesOnTheFollowingLine) {
    StrokeCounts counts(G({"十", "横 竖", "口", "竖  横折   横", "了"}));
    EXPECT_EQ(counts.GetStrokeCount(gbk("十")), 2);
    EXPECT_EQ(counts.GetStrokeCount(gbk("口")), 3) << "runs of blanks count once";
    EXPECT_EQ(counts.GetStrokeCount(gbk("了")), 0) << "a character without its names line";
    EXPECT_EQ(counts.GetStrokeCount(gbk("春")), 0);
}

TEST(ImageNames, NumberStringsOfItemThree) {
    EXPECT_EQ(MainNo(3), "3");
    EXPECT_EQ(TracingNo(3), "0003");
    EXPECT_EQ(WordFirstNo(3), "30000");
    EXPECT_EQ(WordSecondNo(3), "31111");
    EXPECT_EQ(StrokeNo(3, 1), "30001");
    EXPECT_EQ(MainNo(1000), TracingNo(1000)) << "lists that long share names";
    PathTable paths("/p");
    EXPECT_EQ(TempImage(paths, PathId::TempHanZiImage, "12"), "/p/AppData/temp/png/HanZi12.png");
}

}  // namespace
}  // namespace szt
