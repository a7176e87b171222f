// The one-scan passes against the rules read literally, on many generated lessons and
// dictionaries: overlapping words, polyphones, punctuation, digits, blanks, unknown and
// mask characters, invalid bytes, and data that forces the literal fallback.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "testing/GbkLiteral.h"
#include "text/Annotation.h"
#include "text/GbkSearch.h"
#include "text/NumberReading.h"
#include "text/ReadingSuggester.h"
#include "text/LiteralPinyinRules.h"
#include "text/PinyinOfText.h"
#include "text/PinyinPasses.h"

namespace szt {
namespace {

struct Flavour {
    const char* name;
    bool pinyinHoldsWordChar;  // a pinyin with a character some word uses
    bool oddRecord;            // a record that is not one two-byte character
    bool readingsHoldRecord;   // readings holding another record's character
    bool asciiWord;            // a word with a one-byte character that pinyin uses
    bool latinWord;            // words with a capital letter, whose pinyin holds it too
};

class Generator {
public:
    Generator(unsigned seed, const Flavour& f) : rng_(seed), flavour_(f) {}

    literal::Lists MakeLists() {
        literal::Lists l;
        const std::vector<std::string> known = Pick(kKnown, 9);
        for (const auto& c : known) {
            l.charInfoLines.push_back(gbk(c));
            std::string readings = Syllable();
            if (rng_() % 3 == 0) readings += (rng_() % 2 ? "  " : " ") + Syllable();
            if (flavour_.readingsHoldRecord && rng_() % 4 == 0) readings += " " + gbk(known[rng_() % known.size()]);
            l.charInfoLines.push_back(readings);
            for (int k = 0; k < 4; ++k) l.charInfoLines.push_back("");
        }
        if (rng_() % 2) {  // a second record of the same character
            l.charInfoLines.push_back(gbk(known[0]));
            l.charInfoLines.insert(l.charInfoLines.end(), {"zzz", "", "", "", ""});
        }
        if (flavour_.oddRecord) {
            l.charInfoLines.push_back(rng_() % 2 ? "a" : gbk("大熊"));
            l.charInfoLines.insert(l.charInfoLines.end(), {"odd", "", "", "", ""});
        }
        l.charInfoLines.push_back(gbk(known[1]));  // a last record cut short: no readings line
        size_t words = 4 + rng_() % 10;
        for (size_t i = 0; i < words; ++i) {
            std::string w;
            size_t len = 2 + rng_() % 3;
            for (size_t k = 0; k < len; ++k) w += gbk(kKnown[rng_() % 5 + (rng_() % 2 ? 0 : 3)]);
            if (flavour_.asciiWord && i == 0) w += "a";
            const bool latin = flavour_.latinWord && rng_() % 3 == 0;
            if (latin) w += "OK";
            l.words.push_back(w);
            std::string p;
            for (size_t k = 0; k < len; ++k) p += (k ? (rng_() % 4 ? " " : "   ") : "") + Syllable();
            if (latin && rng_() % 2) p += " O K";
            l.pinyins.push_back(p);
        }
        std::stable_sort(l.words.begin(), l.words.end(), [](auto& a, auto& b) { return a.size() > b.size(); });
        if (flavour_.pinyinHoldsWordChar)  // later words could match inside inserted pinyin
            for (size_t k = 0; k + 1 < l.words.size(); ++k)
                if (rng_() % 2) l.pinyins[k] += rng_() % 2 ? l.words.back() : gbk(kKnown[rng_() % 5]);
        l.pinyins.pop_back();  // the last word has no pinyin
        l_words_ = l.words;
        l.marks = {gbk("，"), gbk("。"), gbk("！"), "?", gbk("……")};
        return l;
    }

    std::string MakeText(size_t pieces) {
        static const char* other[] = {"，", "。", "！", "?", "……", "3", "0", " ", "  ", "　", "\n", "\n\n", "\t", "\r\n",
                                      "ab", "鄹", "#", "&", "*", "龘", "〓"};
        std::string t;
        for (size_t i = 0; i < pieces; ++i) {
            unsigned r = rng_() % 10;
            if (r < 6) {
                t += gbk(kKnown[rng_() % std::size(kKnown)]);
            } else if (r < 9) {
                t += gbk(other[rng_() % std::size(other)]);
            } else if (rng_() % 3 == 0) {
                t += rng_() % 2 ? std::string("\x81") : std::string("OK");  // a lone lead byte, or capitals
            } else {
                t += l_words_.empty() ? gbk("银行") : l_words_[rng_() % l_words_.size()];  // a dictionary word
            }
        }
        return t;
    }

private:
    static constexpr const char* kKnown[] = {"银", "行", "大", "熊", "猫", "天", "春", "人", "民", "和", "了", "第"};

    std::vector<std::string> Pick(const char* const* from, size_t n) {
        std::vector<std::string> all(from, from + std::size(kKnown));
        std::shuffle(all.begin(), all.end(), rng_);
        all.resize(n);
        return all;
    }
    std::string Syllable() {
        static const char* s[] = {"yín", "háng", "xíng", "dà", "dài", "xióng", "māo", "hé", "huó", "le", "liǎo", "dì"};
        return gbk(s[rng_() % std::size(s)]);
    }

    std::mt19937 rng_;
    Flavour flavour_;
    std::vector<std::string> l_words_;
};

PinyinSources SourcesOf(const literal::Lists& l, const PhraseIndex* index, const RecordIndex* records = nullptr) {
    return PinyinSources{l.charInfoLines, l.words, l.pinyins, l.marks, index, records};
}

/// The items must give back the lesson: every byte but breaks, blanks and control bytes
/// lies in exactly one item (a number in its numerals), in order, each item a single
/// character, a mark, a Latin word or a numeral.
void ExpectItemsCoverTheLesson(const std::string& text, const literal::Lists& l) {
    std::vector<std::string> readings;
    const PinyinSources sources{l.charInfoLines, l.words, l.pinyins, l.marks};
    auto items = SplitItems(text, sources, &readings);
    ASSERT_EQ(items.has_value(), !text.empty());
    if (!items) return;
    std::string joined, expected = ReadNumbers(text);
    for (const auto& item : *items) {
        EXPECT_FALSE(item.empty());
        if (item != "#" && item != "&") joined += item;
    }
    std::string kept;
    for (size_t pos = 0; pos < expected.size();) {
        const size_t n = (static_cast<unsigned char>(expected[pos]) >= 0x81 && pos + 1 < expected.size() &&
                          static_cast<unsigned char>(expected[pos + 1]) >= 0x40 && expected[pos + 1] != 0x7F)
                             ? 2
                             : 1;
        const std::string c = expected.substr(pos, n);
        pos += n;
        if (c == "\n" || c == "\t" || c == "\r" || c == " " || c == "#" || c == "\xA1\xA1") continue;
        if (n == 1 && static_cast<unsigned char>(c[0]) < 0x20) continue;
        kept += c;
    }
    // "&" written in the lesson is an item "&" and dropped from both sides here.
    ReplaceAll(kept, "&", "");
    EXPECT_EQ(GbkToUtf8(joined), GbkToUtf8(kept));
    EXPECT_EQ(readings.size(), items->size());
}

class FastEqualsLiteral : public ::testing::TestWithParam<Flavour> {};

TEST_P(FastEqualsLiteral, OnGeneratedLessons) {
    const Flavour& flavour = GetParam();
    for (unsigned seed = 1; seed <= 150; ++seed) {
        Generator gen(seed, flavour);
        literal::Lists l = gen.MakeLists();
        PhraseIndex index;
        index.Build(l.words);
        RecordIndex records;
        records.Build(l.charInfoLines);
        PinyinSources sources = SourcesOf(l, seed % 2 ? &index : nullptr, seed % 3 ? &records : nullptr);
        std::string text = gen.MakeText(5 + seed % 60);
        SCOPED_TRACE("seed " + std::to_string(seed) + " text " + GbkToUtf8(text));

        EXPECT_EQ(SplitTokens(text, l.charInfoLines, l.marks), literal::SplitTokens(text, l));
        EXPECT_EQ(PinyinOfText(text, sources, {}), literal::PinyinOfText(text, l));
        ExpectItemsCoverTheLesson(text, l);
        if (auto items = SplitItems(text, sources)) {
            EXPECT_EQ(PinyinOfItems(*items, sources, nullptr), literal::Pinyins(*items, l));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dictionaries, FastEqualsLiteral,
                         ::testing::Values(Flavour{"clean", false, false, false, false, false},
                                           Flavour{"pinyinHoldsWordChar", true, false, false, false, false},
                                           Flavour{"oddRecord", false, true, false, false, false},
                                           Flavour{"readingsHoldRecord", false, false, true, false, false},
                                           Flavour{"asciiWord", false, false, false, true, false},
                                           Flavour{"latinWord", false, false, false, false, true},
                                           Flavour{"everything", true, true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PinyinPasses, LaterWordsNeverMatchInsideInsertedPinyinWhenDisjoint) {
    // 大熊猫 first takes both occurrences; 熊猫 finds nothing left; 猫 alone gets its reading.
    std::vector<std::string> words = {gbk("大熊猫"), gbk("熊猫")};
    std::vector<std::string> pinyins = {gbk("dà  xióng māo"), gbk("xióng māo")};
    EXPECT_EQ(ReplaceWordsByPinyin(gbk("大熊猫熊猫大熊猫"), words, pinyins, nullptr),
              gbk(" dà xióng māo xióng māo dà xióng māo"));
}

TEST(PinyinPasses, SelfOverlappingWordTakesLeftmostOccurrences) {
    std::vector<std::string> words = {gbk("哈哈")};
    std::vector<std::string> pinyins = {"ha ha"};
    EXPECT_EQ(ReplaceWordsByPinyin(gbk("哈哈哈哈哈"), words, pinyins, nullptr), " ha ha ha ha" + gbk("哈"));
}

// 汉字注音 once called PinyinOfText per line with its progress notices: four notices, each
// converted and posted, for every line of the text, on top of the passes.
TEST(PinyinPasses, InterlinearPinyinPostsItsProgressOncePerText) {
    Generator gen(3, Flavour{"clean", false, false, false, false, false});
    literal::Lists l = gen.MakeLists();
    PhraseIndex index;
    index.Build(l.words);
    RecordIndex records;
    records.Build(l.charInfoLines);
    std::string text;
    for (int i = 0; i < 500; ++i) text += gen.MakeText(6) + "\n";
    int posted = 0;
    NoticeSink count = [&](int, const std::string&, int) { ++posted; };
    const PinyinSources sources = SourcesOf(l, &index, &records);
    const ReadingSuggester suggester(sources);
    const std::string result = InterlinearPinyin(text, sources, suggester, count);
    EXPECT_LE(posted, 4);
    EXPECT_GE(posted, 1);
    // Each line followed by its readings line, where every reading is settled: a "*" there is
    // one the line itself holds.
    size_t textLines = 0;
    for (size_t from = 0; from < text.size(); from = text.find('\n', from) + 1) ++textLines;
    EXPECT_EQ(std::count(result.begin(), result.end(), '\n'), static_cast<long>(2 * textLines));
    for (size_t from = 0, k = 0; from < result.size(); ++k) {
        const size_t lineEnd = result.find('\n', from), readingsEnd = result.find('\n', lineEnd + 1);
        const std::string line = result.substr(from, lineEnd - from);
        const std::string readings = result.substr(lineEnd + 1, readingsEnd - lineEnd - 1);
        EXPECT_EQ(std::count(readings.begin(), readings.end(), '*'), std::count(line.begin(), line.end(), '*')) << k;
        from = readingsEnd + 1;
    }
}

TEST(PinyinPasses, ReadingsAreJoinedByStars) {
    EXPECT_EQ(JoinedReadings(gbk("xíng   háng")), gbk("xíng*háng"));
    EXPECT_EQ(CollapseBlanks("a         b"), "a b") << "nine blanks: five, then four, then two";
}

}  // namespace
}  // namespace szt
