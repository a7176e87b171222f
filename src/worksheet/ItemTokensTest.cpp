// Item rules of the worksheet workspace: predicates, token list, annotated list, marks,
// example words, stroke counts and image names.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "testing/GbkLiteral.h"
#include "text/Annotation.h"
#include "text/Encoding.h"
#include "text/GbkChars.h"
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
        {"鄹", false, false},  {"……", false, true}, {"3", false, false}, {"〔", false, true}, {"”", false, true},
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
        {"第12课", G({"第", "十", "二", "课"})},
        {"春\r\n\n\n天", G({"春", "#", "天"})},
        {"春　　  天", G({"春", "&", "天"})},
        {"春x风……吹", G({"春", "x", "风", "……", "吹"})},
        {"〔风〕", G({"〔", "风", "〕"})},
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

// Lessons of every make-up, generated: Chinese, ASCII and full-width numbers of every kind,
// Latin words, every bracket and quote mark, blanks, blank lines and lines that start and
// end with any of them, with words marked that are drawn from the lesson. On the 填空
// items (BuildTokenList) and on the annotated items of 看拼音写汉字 (SplitItems) alike, the
// blanks must be exactly the characters of the marked occurrences.
class MarkedLessons {
public:
    explicit MarkedLessons(unsigned seed) : rng_(seed) {}

    struct Lesson {
        std::string text, pane;
        std::string blanks;  // the characters the marked words cover, in order (UTF-8)
    };

    Lesson Make() {
        // A line is a list of pieces; a piece is a UTF-8 text and whether it is Chinese.
        std::vector<std::vector<std::pair<std::string, bool>>> lines(1 + rng_() % 5);
        for (auto& line : lines)
            for (size_t n = rng_() % 9; n > 0; --n) line.push_back(Piece());
        static const char* breaks[] = {"\n", "\r\n", "\n\n", "\n\n\n", "\t", "\n \n"};
        // The lesson as characters, with for each whether it is Chinese and where it sits.
        struct Char {
            std::string c;
            bool chinese, isBreak;
        };
        std::vector<Char> chars;
        Lesson lesson;
        for (size_t l = 0; l < lines.size(); ++l) {
            if (l) {
                const std::string b = breaks[rng_() % std::size(breaks)];
                lesson.text += b;
                for (char c : b) chars.push_back({std::string(1, c), false, c != ' '});
            }
            for (const auto& [piece, chinese] : lines[l]) {
                lesson.text += piece;
                // The 年 of a year is a character of its own after the number.
                for (const auto& c : SplitCharacters(gbk(piece)))
                    chars.push_back({GbkToUtf8(c), chinese || GbkToUtf8(c) == "年", false});
            }
        }
        // Marks: runs of whole pieces of one line that hold a Chinese character and no number.
        std::vector<std::string> marks;
        for (size_t tries = 0; tries < 6 && marks.size() < 3; ++tries) {
            const auto& line = lines[rng_() % lines.size()];
            if (line.empty()) continue;
            size_t from = rng_() % line.size(), to = from + 1 + rng_() % 3;
            std::string mark;
            bool chinese = false, number = false;
            for (size_t k = from; k < to && k < line.size(); ++k) {
                mark += line[k].first;
                chinese = chinese || line[k].second;
                number = number || IsNumber(line[k].first);
            }
            if (chinese && !number) marks.push_back(mark);
        }
        if (marks.empty()) marks.push_back("春天"), lesson.text += "\n春天", chars.push_back({"\n", false, true}),
            chars.push_back({"春", true, false}), chars.push_back({"天", true, false});
        for (const auto& m : marks) lesson.pane += m + "\n";
        // Longest first, the earlier of two equal ones first; each occurrence taken once in
        // the lesson with its line breaks removed.
        std::stable_sort(marks.begin(), marks.end(),
                         [](const auto& a, const auto& b) { return gbk(a).size() > gbk(b).size(); });
        std::vector<size_t> at;  // indexes of the characters that are not breaks
        for (size_t k = 0; k < chars.size(); ++k)
            if (!chars[k].isBreak) at.push_back(k);
        std::vector<bool> taken(at.size(), false), covered(chars.size(), false);
        for (const auto& m : marks) {
            std::vector<std::string> mc;
            for (const auto& c : SplitCharacters(gbk(m))) mc.push_back(GbkToUtf8(c));
            for (size_t k = 0; k + mc.size() <= at.size();) {
                bool match = true;
                for (size_t j = 0; j < mc.size() && match; ++j) match = !taken[k + j] && chars[at[k + j]].c == mc[j];
                if (!match) {
                    ++k;
                    continue;
                }
                for (size_t j = 0; j < mc.size(); ++j) taken[k + j] = true, covered[at[k + j]] = true;
                k += mc.size();
            }
        }
        for (size_t k = 0; k < chars.size(); ++k)
            if (covered[k] && chars[k].chinese) lesson.blanks += chars[k].c;
        lesson.text = gbk(lesson.text);
        lesson.pane = gbk(lesson.pane);
        return lesson;
    }

private:
    static bool IsNumber(const std::string& piece) {
        for (const char* n : kNumbers)
            if (piece == n) return true;
        return false;
    }
    std::pair<std::string, bool> Piece() {
        static const char* chinese[] = {"春", "天", "明月", "照", "高楼", "清泉", "石上流", "一个", "不是", "我爱",
                                        "打球", "比赛", "年", "月", "点"};
        static const char* other[] = {"NBA", "ok", "T-shirt", "Ｂ", "，", "。", "！", "……", "：", "、", " ", "　",
                                      "  ", "們", "〓", "&", "+", "（", "）", "〔", "〕", "［", "］", "【", "】", "〈",
                                      "〉", "《", "》", "「", "」", "『", "』", "“", "”", "‘", "’", "(", ")", "[",
                                      "]", "{", "}", "<", ">", "\"", "'"};
        const unsigned r = rng_() % 10;
        if (r < 5) return {chinese[rng_() % std::size(chinese)], true};
        if (r < 7) return {kNumbers[rng_() % std::size(kNumbers)], false};
        return {other[rng_() % std::size(other)], false};
    }
    static constexpr const char* kNumbers[] = {"3",     "12",  "25",     "100",  "2024年", "３", "１２", "3.5", "50%",
                                               "8:30",  "0571", "2024-03-12", "1 2", "2",     "10000", "1,200"};
    std::mt19937 rng_;
};

TEST(MarkFlags, BlanksAreExactlyTheMarkedOccurrencesOnGeneratedLessons) {
    // Every character the generator writes has a record, numerals included.
    const auto records = Records({"春", "天", "明", "月", "照", "高", "楼", "清", "泉", "石", "上", "流", "一", "个",
                                  "不", "是", "我", "爱", "打", "球", "比", "赛", "年", "点", "零", "二", "三", "四",
                                  "五", "六", "七", "八", "九", "十", "百", "千", "万", "亿", "两", "分", "之"});
    const auto marks = G({"，", "。", "！", "……", "：", "、"});
    const ItemPredicates is(records, marks);
    const std::vector<std::string> none;
    const PinyinSources sources{records, none, none, marks};
    for (unsigned seed = 1; seed <= 10000; ++seed) {
        MarkedLessons gen(seed);
        const auto lesson = gen.Make();
        const auto flags = BuildMarkFlags(lesson.text, ReadMarkedItems(lesson.pane), is, marks);
        const std::vector<std::string> sheets[] = {*BuildTokenList(lesson.text, is, marks), *SplitItems(lesson.text, sources)};
        for (const auto& items : sheets) {
            std::string blanks;
            int known = -1;
            for (const auto& item : items)
                if (is.KnownCharacters(item) && IsBlankCell(flags, ++known)) blanks += item;
            ASSERT_EQ(static_cast<size_t>(known + 1), flags.size()) << "seed " << seed << ": " << GbkToUtf8(lesson.text);
            ASSERT_EQ(GbkToUtf8(blanks), lesson.blanks)
                << "seed " << seed << ": " << GbkToUtf8(lesson.text) << " / marked " << GbkToUtf8(lesson.pane);
        }
    }
}

// The two lessons a teacher found the blanks shifted on.
TEST(MarkFlags, LinesStartingWithLatinWordsOrBracketsKeepTheirBlanks) {
    const auto records = Records({"我", "爱", "打", "球", "比", "赛", "很", "好", "看", "明", "月", "照", "高", "楼",
                                  "唐", "王", "维"});
    const auto marks = G({"，", "。"});
    const ItemPredicates is(records, marks);
    struct Case {
        const char* text;
        const char* marked;
        const char* blanks;
    } cases[] = {
        {"我爱打球\nNBA比赛很好看\n明月照高楼", "明月", "明月"},
        {"明月\n〔唐〕王维\n明月照高楼", "明月\n高楼", "明月明月高楼"},
    };
    for (const auto& c : cases) {
        const auto flags = BuildMarkFlags(gbk(c.text), ReadMarkedItems(gbk(c.marked)), is, marks);
        std::string blanks;
        int known = -1;
        const auto items = BuildTokenList(gbk(c.text), is, marks);
        ASSERT_TRUE(items);
        for (const auto& item : *items)
            if (is.KnownCharacters(item) && IsBlankCell(flags, ++known)) blanks += item;
        EXPECT_EQ(GbkToUtf8(blanks), c.blanks) << c.text;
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
