// Unit tests of the generator's text rules: pinyin forms, gloss cleaning, candidate lists.
#include <gtest/gtest.h>

#include <map>

#include "Candidates.h"
#include "CharacterTable.h"
#include "Components.h"
#include "Pinyin.h"
#include "PracticeWords.h"
#include "ReadingUse.h"
#include "TextSources.h"
#include "WordDictionary.h"

namespace szt::datagen {
namespace {

// The table mixes syllables that must convert with ones that must give an empty string. "u:" and
// "v" both yield ü, a capital letter is lowered, "5" and "r5" drop the tone. A leading digit, a
// trailing comma, empty text and tone digit 9 all yield "".
TEST(PinyinTest, NumberedSyllablesBecomeMarked) {
    const std::pair<const char*, const char*> cases[] = {
        {"yin2", "yín"}, {"hang2", "háng"}, {"lu:4", "lǜ"}, {"nv3", "nǚ"}, {"gou3", "gǒu"}, {"liu2", "liú"},
        {"gui4", "guì"}, {"xue2", "xué"}, {"ma5", "ma"}, {"r5", "er"}, {"Bei3", "běi"}, {"er4", "èr"},
        {"ao4", "ào"}, {"3C", ""}, {"yi1,", ""}, {"", ""}, {"xx9", ""}};
    // The streamed input names the failing case in the test output.
    for (auto [in, out] : cases) EXPECT_EQ(NumberedToMarked(in), out) << in;
}

// Splitting and joining must round-trip byte for byte, so JoinTone has to put the mark back on the
// vowel it was taken from: the o of guǒ, the a of zhuāng, the o of xiōng.
TEST(PinyinTest, ToneSplitAndJoinAreInverse) {
    for (const char* s : {"yín", "lǜ", "zhuāng", "guǒ", "ma", "ér", "xiōng"}) {
        ToneSplit t = SplitTone(s);
        EXPECT_EQ(JoinTone(t.plain, t.tone), s) << s;
    }
    // The plain form keeps "ü", so lü and lu stay distinct after the tone is removed.
    EXPECT_EQ(SplitTone("lǜ").plain, "lü");
    EXPECT_EQ(SplitTone("lǜ").tone, 4);
    // ňg has no vowel; the mark sits on the n and still counts as tone 3.
    EXPECT_EQ(SplitTone("ňg").plain, "ng");
    EXPECT_EQ(SplitTone("ňg").tone, 3);
    // Syllabic nasals and the toneless "hng" count as syllables; a lone consonant, a digit and a
    // numbered form do not.
    for (const char* s : {"ńg", "hng", "ḿ", "ér"}) EXPECT_TRUE(IsMarkedSyllable(s)) << s;
    for (const char* s : {"c", "3", "ab1"}) EXPECT_FALSE(IsMarkedSyllable(s)) << s;
}

// Each 一 or 不 is matched by position in `chars`: yí and yì both become yī, bú becomes bù, and the
// syllables of other characters stay as they were.
TEST(PinyinTest, YiAndBuGetTheirOwnTonesBack) {
    std::vector<std::string> chars = {"一", "个", "不", "对", "一"};
    std::vector<std::string> syllables = {"yí", "gè", "bú", "duì", "yì"};
    RestoreCitationTones(chars, syllables);
    EXPECT_EQ(syllables, (std::vector<std::string>{"yī", "gè", "bù", "duì", "yī"}));
    // A source tone that is not the sandhi tone (bū) is also turned into bù.
    std::vector<std::string> odd = {"bū", "ér"};
    RestoreCitationTones({"不", "儿"}, odd);
    EXPECT_EQ(odd[0], "bù");
    // The neutral tone of 看一看 and 对不起 is a reading of its own, not a tone change.
    std::vector<std::string> neutral = {"kàn", "yi", "kàn"};
    // A toneless yi is left alone rather than given tone 1.
    RestoreCitationTones({"看", "一", "看"}, neutral);
    EXPECT_EQ(neutral[1], "yi");
}

// The syllable count must equal the second argument, and every token must convert. "C" converts to
// nothing, so the whole result is empty rather than partial.
TEST(PinyinTest, CedictSyllablesMustMatchTheCharacters) {
    EXPECT_EQ(CedictSyllables("yin2 hang2", 2), (std::vector<std::string>{"yín", "háng"}));
    EXPECT_TRUE(CedictSyllables("yin2 hang2", 3).empty());
    EXPECT_TRUE(CedictSyllables("san1 C", 2).empty());
}

// Classifier glosses ("CL:…") vanish and a "traditional|simplified" pair keeps only the simplified
// side without its bracketed pinyin. Glosses are joined with "; ", and the second argument caps
// how many are kept.
TEST(GlossTest, ClassifiersAndTraditionalFormsGo) {
    EXPECT_EQ(CleanGlosses({"bank", "CL:家[jia1],個|个[ge4]", "see 銀行|银行[yin2 hang2]"}), "bank; see 银行");
    EXPECT_EQ(CleanGlosses({"a", "b", "c"}, 2), "a; b");
    EXPECT_EQ(CleanGlosses({"CL:隻|只[zhi1]"}), "");
}

// Each use pair is {frequency, entries}. In the zhe case, zhe leads because it is customary, even
// though its frequency is the lowest. The rest go zháo (5e-8), then zhuó (2e-8), then zhāo, which
// has no frequency but 3 entries and so is kept last.
TEST(ReadingsTest, PresentDayReadingsLeadWithTheCustomaryOne) {
    using V = std::vector<std::string>;
    const CharacterReadingUse none;
    const CharacterReadingUse men = {{"men", {9e-8, 40}}};
    const CharacterReadingUse zhe = {{"zhe", {1e-9, 30}}, {"zháo", {5e-8, 20}}, {"zhuó", {2e-8, 25}}, {"zhāo", {0, 3}}};
    const struct {
        V table, customary;
        const CharacterReadingUse* use;
        V want;
    } cases[] = {
        {{"háng", "xíng"}, {"xíng"}, &none, {"xíng", "háng"}},
        // A customary reading outside the standard table does not sneak in.
        {{"ā"}, {"à"}, &none, {"ā"}},
        // 图们's mén is a place name only: gone, so 们 is no polyphone.
        {{"mén", "men"}, {"men"}, &men, {"men"}},
        // The others by the frequency of their words; entries alone keep a reading last.
        {{"zhāo", "zháo", "zhe", "zhuó"}, {"zhe"}, &zhe, {"zhe", "zháo", "zhuó", "zhāo"}},
    };
    // The first wanted reading labels a failing case.
    for (const auto& c : cases) EXPECT_EQ(PresentDayReadings(c.table, c.customary, *c.use), c.want) << c.want[0];
    // A decomposed n plus a combining caron must come out as the precomposed ň. A stroke name with
    // alternatives keeps the first one.
    EXPECT_EQ(PrecomposedReading("n\u030Cg"), "ňg");
    EXPECT_EQ(SchoolStrokeName("竖折撇|竖折折"), "竖折撇");
    EXPECT_EQ(SchoolStrokeName("点2"), "提");
}

// 图们 has capitalised pinyin, so its mén is never counted. 们 men gets one entry from 我们 and one
// from the single-character entry, but frequency only from 我们. The 着 zhuo2 entry only points to 著
// and is skipped; zháo gets entries from 着急 and 睡着.
TEST(ReadingsTest, UseCountsCommonWordsOnly) {
    TextSources sources;
    sources.cedict = ParseCedict(
        "圖們 图们 [Tu2 men2] /Tumen/\n們 们 [men5] /plural marker/\n着 着 [zhuo2] /variant of 著[zhuo2]/\n"
        "睡著 睡着 [shui4 zhao2] /to fall asleep/\n");
    sources.modernReadings = {{"我们", {"wǒ men", 1e-7}}, {"着急", {"zháo jí", 2e-8}}};
    auto use = CountReadingUse(sources);
    EXPECT_EQ(use["们"].count("mén"), 0u);
    EXPECT_EQ(use["们"]["men"].entries, 2);
    EXPECT_DOUBLE_EQ(use["们"]["men"].frequency, 1e-7);
    EXPECT_EQ(use["着"].count("zhuó"), 0u);
    EXPECT_EQ(use["着"]["zháo"].entries, 2);
}

// For zhāng, the expected list holds the zh/z swap (zāng), the ng/n swap (zhān) and a change of
// tone (zhàng), in that order. chī gets nothing because no cī is known.
TEST(CandidatesTest, ConfusableSyllablesFollowTheClassroomRules) {
    std::vector<std::string> known = {"zhāng", "zāng", "zhàng", "zhān", "nǎo", "lǎo", "shí", "sí", "chī", "qīng", "qīn"};
    EXPECT_EQ(ConfusableSyllables("zhāng", known), (std::vector<std::string>{"zāng", "zhān", "zhàng"}));
    EXPECT_EQ(ConfusableSyllables("nǎo", known), (std::vector<std::string>{"lǎo"}));
    EXPECT_EQ(ConfusableSyllables("shí", known), (std::vector<std::string>{"sí"}));
    EXPECT_EQ(ConfusableSyllables("qīng", known), (std::vector<std::string>{"qīn"}));
    EXPECT_TRUE(ConfusableSyllables("chī", known).empty());
}

// With a limit of 3 and a line length of 5, the chūn line is 春, then the other tones of chun (纯 唇
// 蠢), then c for ch (村).
TEST(CandidatesTest, SameSoundLinesGoOnWithOtherTonesThenConfusableSyllables) {
    const std::vector<SoundEntry> entries = {{"春", {"chūn"}}, {"纯", {"chún"}}, {"村", {"cūn"}}, {"存", {"cún"}},
                                             {"唇", {"chún"}}, {"蠢", {"chǔn"}}, {"寸", {"cùn"}}, {"中", {"zhōng"}},
                                             {"钟", {"zhōng"}}, {"终", {"zhōng"}}, {"种", {"zhǒng", "zhòng"}}};
    const auto lines = SameSoundLines(entries, 3, 5);
    std::map<std::string, std::string> line;
    // The output alternates a syllable line and its character line, so the pairs are read two at a
    // time.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) line[lines[i]] = lines[i + 1];
    EXPECT_EQ(line["chūn"], "春 纯 唇 蠢 村") << "the other tones first, then c for ch";
    EXPECT_EQ(line["chún"], "纯 唇 春 蠢 村");
    EXPECT_EQ(line["cùn"], "寸 村 存 春 纯");
    // Only four characters exist for zhong, so the line stays short of five.
    EXPECT_EQ(line["zhōng"], "中 钟 终 种") << "at most maxChars of the same tone, then filled up to five";
    EXPECT_EQ(line["zhòng"], "种 中 钟 终");
    // Nine distinct readings: chūn, chún, chǔn, cūn, cún, cùn, zhōng, zhǒng and zhòng.
    EXPECT_EQ(line.size(), 9u);
    // Alone on its syllable with nothing to go on with: no line.
    EXPECT_TRUE(SameSoundLines({{"日", {"rì"}}, {"月", {"yuè"}}}).empty());
}

// A group of one stroke is written without a dash.
TEST(ComponentsTest, StrokeGroupsWriteRanges) {
    EXPECT_EQ(StrokeGroups({{1, 3}, {4, 11}}), "[1-3][4-11]");
    EXPECT_EQ(StrokeGroups({{1, 1}, {2, 5}}), "[1][2-5]");
}

// Trace: 天空→空气→气球→球场, then 学校 is passed over for 场地, then 地图. No word starts with 图, so the run of
// 6 ends. 学校 then starts a run of 1, which is below 3 and is dropped.
TEST(ChainTest, RunsLinkLastAndFirstCharacters) {
    std::vector<std::string> words = {"天空", "空气", "气球", "球场", "学校", "场地", "地图"};
    auto lines = BuildWordChains(words, 3, 10, 5);
    EXPECT_EQ(lines, (std::vector<std::string>{"天空", "空气", "气球", "球场", "场地", "地图", "***"}));
    // A run shorter than the minimum is not written.
    EXPECT_TRUE(BuildWordChains({"学校", "校园"}, 3, 10, 5).empty());
}

// Text after # and blank lines are ignored. A token needs a character on each side of "/".
TEST(SourcesTest, PairListsRejectMalformedTokens) {
    auto pairs = ParseCharPairs("# comment\n大/小 多/少 # more\n\n上/下\n");
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[2].first, "上");
    EXPECT_THROW(ParseCharPairs("大小"), std::runtime_error);
    EXPECT_THROW(ParseCharPairs("大/"), std::runtime_error);
}

// The syllable count must equal the character count; "到了 dào" has one too few and throws.
TEST(SourcesTest, WordReadingsNeedOneSyllablePerCharacter) {
    auto readings = ParseWordReadings("# comment\n到了 dào le  # particle\n\n结果子 jiē guǒ zi\n");
    EXPECT_EQ(readings, (std::unordered_map<std::string, std::string>{{"到了", "dào le"}, {"结果子", "jiē guǒ zi"}}));
    EXPECT_THROW(ParseWordReadings("到了 dào"), std::runtime_error);
}

// Comment lines and lines that do not parse are skipped. Glosses are split on "/" and the empty
// piece after the last slash is not kept.
TEST(SourcesTest, CedictLinesParse) {
    auto entries = ParseCedict("# header\n銀行 银行 [yin2 hang2] /bank/CL:家[jia1]/\nbroken line\n");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].simplified, "银行");
    EXPECT_EQ(entries[0].numberedPinyin, "yin2 hang2");
    EXPECT_EQ(entries[0].glosses, (std::vector<std::string>{"bank", "CL:家[jia1]"}));
}

}  // namespace
}  // namespace szt::datagen
