/*
 * Checks the suggester and the settlement helpers against a small in-memory dictionary. The
 * fixture builds six-line character records, a ranked word list and marks, then constructs one
 * suggester from them. SuggestionsFor annotates a lesson with SplitItems and PinyinOfItems and
 * reports each suggestion as character:reading, optionally with the step that chose it. The free
 * tests check OfferedReadings, SettleItem, item context and placement without a suggester.
 */
#include "text/ReadingSuggester.h"

#include <gtest/gtest.h>

#include "testing/GbkLiteral.h"
#include "text/Annotation.h"
#include "text/ReadingSettlement.h"

namespace szt {
namespace {

std::vector<std::string> G(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* s : utf8) out.push_back(gbk(s));
    return out;
}

class ReadingSuggesterTest : public ::testing::Test {
protected:
    // Each record is the character, its blank-separated readings and four empty lines, the
    // six-line layout BuildStatistics steps through.
    static std::vector<std::string> Records() {
        std::vector<std::string> info;
        for (auto [c, r] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"长", "cháng zhǎng"}, {"大", "dà dài"}, {"行", "xíng háng"}, {"的", "de dī dí dì"},
                 {"了", "le liǎo"},     {"地", "dì de"},   {"觉", "jué jiào"}, {"发", "fā fà"},
                 {"得", "dé de děi"},   {"好", "hǎo hào"}, {"夫", "fū fu"},    {"还", "hái huán"},
                 {"慢", "màn"},         {"一", "yī"},      {"睡", "shuì"},     {"头", "tóu"},
                 {"跑", "pǎo"},         {"快", "kuài"},    {"奇", "qí"},       {"城", "chéng"},
                 {"江", "jiāng"},       {"校", "xiào"},    {"上", "shàng"},    {"很", "hěn"},
                 {"我", "wǒ"},          {"书", "shū"},     {"给", "gěi jǐ"},   {"车", "chē"},
                 {"乐", "yuè lè"},      {"们", "men"},     {"高", "gāo"},      {"自", "zì"},
                 {"种", "zhǒng zhòng chóng"}}) {
            info.push_back(gbk(c));
            info.push_back(gbk(r));
            for (int i = 0; i < 4; ++i) info.emplace_back();
        }
        return info;
    }
    // Phrases is null, so the suggester builds its own phrase index over words.
    PinyinSources Sources() { return PinyinSources{info, words, pinyins, marks, nullptr}; }

    /// The suggestions for the unsettled items of an annotated lesson, as "字:reading".
    std::vector<std::string> SuggestionsFor(const char* lesson, std::vector<SuggestionSource>* sources = nullptr) {
        auto items = SplitItems(gbk(lesson), Sources());
        if (!items) return {};
        std::vector<std::string> py = PinyinOfItems(*items, Sources(), nullptr);
        std::vector<std::string> out;
        for (const ReadingSuggestion& s : suggester.Suggest(*items, py)) {
            out.push_back(GbkToUtf8((*items)[s.index]) + ":" + GbkToUtf8(s.reading));
            if (sources) sources->push_back(s.source);
        }
        return out;
    }

    // These lists are declared before suggester because its constructor reads them; moving
    // suggester above them would make it read lists not yet constructed.
    std::vector<std::string> info = Records();
    // Longest first, most frequent first within a length.
    std::vector<std::string> words = G({"自行车", "大夫", "地上", "长城", "长江", "校长", "大地", "快乐"});
    std::vector<std::string> pinyins = G({"zì xíng chē", "dài fu", "dì shang", "cháng chéng", "cháng jiāng",
                                          "xiào zhǎng", "dà dì", "kuài lè"});
    std::vector<std::string> marks = G({"，", "。", "！"});
    ReadingSuggester suggester{Sources()};
};

using S = SuggestionSource;

TEST_F(ReadingSuggesterTest, SuggestionsFromContext) {
    struct Case {
        const char* lesson;
        std::vector<std::string> expected;
        std::vector<SuggestionSource> sources;
    };
    // In 还给我, no word holds 给, so its weight list is empty and gěi, its first reading, stands. A
    // lone 大 keeps dà although dài weighs more, because 大地 uses dà.
    const Case cases[] = {
        // neighbour rules
        {"长高了", {"长:zhǎng", "了:le"}, {S::NeighbourRule, S::ParticleRule}},
        {"一行", {"行:háng"}, {S::NeighbourRule}},
        {"睡觉", {"觉:jiào"}, {S::NeighbourRule}},
        {"头发", {"发:fà"}, {S::NeighbourRule}},
        {"好奇", {"好:hào"}, {S::NeighbourRule}},
        {"慢慢地跑", {"地:de"}, {S::NeighbourRule}},
        {"还给我", {"还:huán", "给:gěi"}, {S::NeighbourRule, S::FirstReading}},
        {"还。", {"还:huán"}, {S::NeighbourRule}},  // the adverb cannot end a clause
        {"一种", {"种:zhǒng"}, {S::NeighbourRule}},
        // a word of the text that the annotation passed over: 地上 was taken, 大地 still reads 大
        {"大地上", {"大:dà"}, {S::ContextWord}},
        // particles
        {"我的书", {"的:de"}, {S::ParticleRule}},
        {"跑得快", {"得:de"}, {S::ParticleRule}},
        {"我种", {"种:zhòng"}, {S::ParticleRule}},  // without a measure before it: to plant
        // no rule, no word: the record's first reading, the one of modern usage ...
        {"很长", {"长:cháng"}, {S::FirstReading}},
        {"大", {"大:dà"}, {S::FirstReading}},
        {"还", {"还:hái"}, {S::FirstReading}},
        // ... unless no dictionary word uses it: then the words' most frequent reading
        {"乐", {"乐:lè"}, {S::WordStatistics}},
        // settled items get no suggestion
        {"自行车", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lesson);
        std::vector<SuggestionSource> sources;
        EXPECT_EQ(SuggestionsFor(c.lesson, &sources), c.expected);
        EXPECT_EQ(sources, c.sources);
    }
}

TEST_F(ReadingSuggesterTest, RulesNeedTheReadingAmongThoseOffered) {
    // 行 written by hand with one reading left out: the rule's háng is not offered.
    const auto items = G({"一", "行"});
    // The hand-written "hàng" is not the rule's háng, so the 一行 rule is passed over. 自行车 uses
    // xíng, so the first reading is kept.
    const auto pinyins = G({"yī", "xíng*hàng"});
    const ReadingSuggestion s = suggester.SuggestAt(items, pinyins, 1);
    EXPECT_EQ(s.readings, G({"xíng", "hàng"}));
    EXPECT_EQ(s.reading, gbk("xíng"));
    EXPECT_TRUE(suggester.SuggestAt(items, pinyins, 0).readings.empty());
    EXPECT_TRUE(suggester.SuggestAt(items, pinyins, 7).readings.empty());
}

TEST_F(ReadingSuggesterTest, StatisticsWeighWordsByRank) {
    // For 长, cháng from 长城 and 长江 (1/3 + 1/4) outweighs zhǎng from 校长 (1/5).
    EXPECT_EQ(suggester.StatisticalReading(gbk("长")), gbk("cháng"));
    EXPECT_EQ(suggester.StatisticalReading(gbk("乐")), gbk("lè"));
    EXPECT_EQ(suggester.StatisticalReading(gbk("大")), gbk("dài")) << "大夫 ranks above 大地";
    EXPECT_EQ(suggester.StatisticalReading(gbk("睡")), "");  // one reading: no statistics
}

TEST(ReadingSettling, OfferedReadingsAndSettlingItems) {
    EXPECT_EQ(OfferedReadings(gbk("xíng*háng")), G({"xíng", "háng"}));
    EXPECT_EQ(OfferedReadings("de"), std::vector<std::string>{"de"});
    EXPECT_TRUE(IsUnsettledPinyin("le*liao"));
    EXPECT_FALSE(IsUnsettledPinyin("*"));
    EXPECT_FALSE(IsUnsettledPinyin("le"));

    std::vector<std::string> pinyins = G({"xíng*háng", "de"});
    EXPECT_FALSE(SettleItem(pinyins, 0, gbk("hǎo")));
    EXPECT_FALSE(SettleItem(pinyins, 5, gbk("háng")));
    EXPECT_EQ(pinyins[0], gbk("xíng*háng"));
    EXPECT_TRUE(SettleItem(pinyins, 0, gbk("háng")));
    EXPECT_EQ(pinyins[0], gbk("háng"));
}

TEST_F(ReadingSuggesterTest, SettlingTheAnnotatedList) {
    const std::string pane = gbk("长(cháng*zhǎng)\n高(gāo)\n\n了(le*liǎo)\n#(#)\n行(xíng*háng)\n");
    EXPECT_EQ(CountUnsettled(pane), 3u);
    const AnnotatedItems a = ReadAnnotatedItems(pane);
    EXPECT_EQ(a.items, G({"长", "高", "了", "#", "行"}));
    EXPECT_EQ(a.lines, (std::vector<size_t>{0, 1, 3, 4, 5}));

    EXPECT_EQ(SettleAnnotatedLine(pane, 5, gbk("háng")),
              gbk("长(cháng*zhǎng)\n高(gāo)\n\n了(le*liǎo)\n#(#)\n行(háng)\n"));
    EXPECT_EQ(SettleAnnotatedLine(pane, 5, gbk("hǎo")), pane);
    EXPECT_EQ(SettleAnnotatedLine(pane, 2, gbk("le")), pane);

    size_t settled = 0;
    // 长 reads zhǎng by the rule on the following 高, and 了 reads le by its particle rule. The "#"
    // before 行 counts as no neighbour, so 行 keeps xíng.
    EXPECT_EQ(AcceptSuggestions(pane, suggester, &settled),
              gbk("长(zhǎng)\n高(gāo)\n\n了(le)\n#(#)\n行(xíng)\n"));
    EXPECT_EQ(settled, 3u);
    EXPECT_EQ(CountUnsettled(AcceptSuggestions(pane, suggester)), 0u);
}

TEST(ReadingSettling, WhereAnItemStands) {
    const auto items = G({"我", "们", "&", "长", "大", "了", "。", "他", "#", "行", "吗", "？"});
    // Item 4 is 大: the two items before it, "&" and 长, show as " 长". ContextAround does not stop
    // at a sentence end, so 。 is part of the text after.
    const ItemContext near = ContextAround(items, 4, 2);
    EXPECT_EQ(near.before, gbk(" 长"));
    EXPECT_EQ(near.item, gbk("大"));
    EXPECT_EQ(near.after, gbk("了。"));
    // Item 7, 他, stands just before the "#", so nothing follows it.
    const ItemContext atLineEnd = ContextAround(items, 7, 3);
    EXPECT_EQ(atLineEnd.before, gbk("大了。"));
    EXPECT_EQ(atLineEnd.after, "");

    const ItemContext sentence = SentenceAround(items, 4);
    EXPECT_EQ(sentence.before, gbk("我们 长"));
    EXPECT_EQ(sentence.after, gbk("了。"));
    // Item 9, 行, follows the "#", which ends a sentence; the forward walk keeps the closing ？.
    EXPECT_EQ(SentenceAround(items, 9).before, "");
    EXPECT_EQ(SentenceAround(items, 9).after, gbk("吗？"));

    EXPECT_EQ(PlaceOf(items, 4).line, 1u);
    EXPECT_EQ(PlaceOf(items, 4).column, 5u);
    EXPECT_EQ(PlaceOf(items, 10).line, 2u);
    EXPECT_EQ(PlaceOf(items, 10).column, 2u);
}

}  // namespace
}  // namespace szt
