// Data tests: check the reference stores that scripts/build-data wrote into
// <build>/app/AppData. Skipped while that tree has not been built.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Pinyin.h"
#include "Utf8.h"
#include "store/Database.h"
#include "store/LineList.h"
#include "text/Encoding.h"

namespace szt::datagen {
namespace {

namespace fs = std::filesystem;

// An unset variable gives an empty string, so the paths then resolve relative to the working
// directory.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

fs::path Common() { return fs::path(Env("SZT_BUILD_DIR")) / "app/AppData/Common"; }

// A GBK line counts as valid when converting it yields no U+FFFD replacement character, which is
// searched for here as its UTF-8 bytes.
bool ValidGbk(const std::string& gbkText) { return GbkToUtf8(gbkText).find("\xEF\xBF\xBD") == std::string::npos; }

class DataTest : public ::testing::Test {
protected:
    // Loads the shared state once for the whole suite. built_ stays false, and every test skips,
    // unless both HanZiInfo.data and HanZiCiZu.data exist. Each record spans six lines, of which
    // the character, its blank-separated readings, the radical and the stroke count are read. The
    // loop bound drops a trailing incomplete record.
    static void SetUpTestSuite() {
        if (!fs::exists(Common() / "HanZiInfo.data") || !fs::exists(Common() / "HanZiCiZu.data")) return;
        built_ = true;
        std::vector<std::string> info;
        LoadLineList((Common() / "HanZiInfo.data").string(), info);
        for (size_t i = 0; i + 5 < info.size(); i += 6) {
            Record r{GbkToUtf8(info[i]), SplitNonEmpty(GbkToUtf8(info[i + 1]), ' '), GbkToUtf8(info[i + 2]),
                     std::atoi(info[i + 3].c_str())};
            records_[r.character] = r;
        }
        // The raw line count is kept so a test can check the six-line stride and catch repeated
        // characters, which the map would merge.
        infoLines_ = info.size();
        // Levels come from the ilevel column of HanZiLevel.data. A store that fails to open or to
        // answer the query leaves levels_ empty.
        auto db = Database::Open((Common() / "HanZiLevel.data").string(), OpenMode::ReadWrite);
        if (auto grid = db ? db->QueryTable("select strkeyword, ilevel from tablename;") : std::nullopt)
            for (int r = 1; r <= grid->rows; ++r) levels_[GbkToUtf8(grid->Cell(r, 0))] = std::atoi(grid->Cell(r, 1).c_str());
    }
    void SetUp() override {
        if (!built_) GTEST_SKIP() << "no reference data in " << Common() << " (run scripts/build-data)";
    }
    // Each line must decode cleanly. A failure is reported together with its line, and the line is
    // still converted so the caller gets the whole list.
    static std::vector<std::string> Utf8Lines(const std::string& name) {
        std::vector<std::string> lines;
        EXPECT_TRUE(LoadLineList((Common() / name).string(), lines)) << name;
        for (auto& l : lines) {
            EXPECT_TRUE(ValidGbk(l)) << name << ": " << l;
            l = GbkToUtf8(l);
        }
        return lines;
    }
    // A rank of 3500 or below counts as level one, since level-one characters are ranked first. A
    // character missing from the store never counts.
    static bool LevelOne(const std::string& ch) {
        auto it = levels_.find(ch);
        return it != levels_.end() && it->second <= 3500;
    }

    struct Record {
        std::string character;
        std::vector<std::string> readings;
        std::string radical;
        int strokes = 0;
    };
    // Suite-wide state, filled once in SetUpTestSuite and read by every test.
    static inline bool built_ = false;
    static inline size_t infoLines_ = 0;
    static inline std::map<std::string, Record> records_;
    static inline std::map<std::string, int> levels_;
};

TEST_F(DataTest, CharacterRecordsAreCompleteAndUnique) {
    // A multiple of six lines, and as many map entries as records, mean that no record was cut
    // short and no character repeats.
    EXPECT_EQ(infoLines_ % 6, 0u);
    EXPECT_EQ(records_.size(), infoLines_ / 6);  // no character twice
    EXPECT_GE(records_.size(), 7500u);
    EXPECT_FALSE(records_.count("鄹"));  // the mask character must stay unknown
    for (const auto& [ch, r] : records_) {
        EXPECT_TRUE(IsHanCharacter(ch) && Utf8Chars(ch).size() == 1) << ch;
        ASSERT_FALSE(r.readings.empty()) << ch;
        for (const auto& reading : r.readings) EXPECT_TRUE(IsMarkedSyllable(reading)) << ch << " " << reading;
        EXPECT_FALSE(r.radical.empty()) << ch;
        EXPECT_GT(r.strokes, 0) << ch;
    }
    // School-style radicals and the most common reading first.
    const std::map<std::string, std::pair<std::string, std::string>> expected = {
        {"打", {"扌", "dǎ"}}, {"草", {"艹", "cǎo"}}, {"河", {"氵", "hé"}}, {"长", {"长", "cháng"}},
        {"行", {"行", "xíng"}}, {"的", {"白", "de"}}, {"永", {"水", "yǒng"}}};
    // The ASSERT comes first, so the operator[] lookups below never insert an empty record.
    for (const auto& [ch, want] : expected) {
        ASSERT_TRUE(records_.count(ch)) << ch;
        EXPECT_EQ(records_[ch].radical, want.first) << ch;
        EXPECT_EQ(records_[ch].readings.front(), want.second) << ch;
    }
}

// Readings in present-day use, most common first: a place-name reading makes no polyphone of
// 们, and the particles keep their neutral tone in words.
TEST_F(DataTest, ReadingsAreThoseOfPresentDayUse) {
    using V = std::vector<std::string>;
    const std::map<std::string, V> exact = {{"们", {"men"}}, {"子", {"zǐ"}}, {"头", {"tóu"}}, {"任", {"rèn"}}};
    for (const auto& [ch, want] : exact) EXPECT_EQ(records_[ch].readings, want) << ch;
    // Only the leading readings are fixed. ASSERT_GE keeps the compared prefix within the list.
    const std::map<std::string, V> leading = {
        {"了", {"le", "liǎo"}}, {"着", {"zhe"}}, {"地", {"dì", "de"}}, {"得", {"dé", "de"}}, {"的", {"de"}}};
    for (const auto& [ch, want] : leading) {
        const V& got = records_[ch].readings;
        ASSERT_GE(got.size(), want.size()) << ch;
        EXPECT_EQ(V(got.begin(), got.begin() + want.size()), want) << ch;
    }

    // Words must carry the reading they take inside the word: the neutral tones zi, tou, men and
    // de; 着 read zháo in 睡着; and 结 read jiē in 结果子 but jié in 结果. Pinyin is stored in brackets.
    auto db = Database::Open((Common() / "HanZiCiZu.data").string(), OpenMode::ReadWrite);
    ASSERT_TRUE(db);
    const std::pair<const char*, const char*> words[] = {
        {"桌子", "zhuō zi"}, {"果子", "guǒ zi"},  {"木头", "mù tou"},  {"我们", "wǒ men"}, {"觉得", "jué de"},
        {"睡着", "shuì zháo"}, {"了解", "liǎo jiě"}, {"到了", "dào le"},
        {"结果子", "jiē guǒ zi"}, {"结果", "jié guǒ"}};
    for (const auto& [word, pinyin] : words) {
        auto row = db->QueryTable("select strpinyin from tablename where strkeyword = ?;", {Utf8ToGbk(word)});
        ASSERT_TRUE(row && row->rows == 1) << word;
        EXPECT_EQ(GbkToUtf8(row->Cell(1, 0)), std::string("[") + pinyin + "]") << word;
    }
}

// Since the distinct ranks are as many as the characters, with the smallest 1 and the largest the
// count, the ranks are exactly 1 to N with none repeated.
TEST_F(DataTest, LevelsRankEveryCharacterOnce) {
    EXPECT_EQ(levels_.size(), records_.size());
    std::set<int> ranks;
    for (const auto& [ch, level] : levels_) {
        EXPECT_TRUE(records_.count(ch)) << ch;
        ranks.insert(level);
    }
    EXPECT_EQ(ranks.size(), levels_.size());
    EXPECT_EQ(*ranks.begin(), 1);
    EXPECT_EQ(*ranks.rbegin(), static_cast<int>(levels_.size()));
    EXPECT_LT(levels_["人"], levels_["赢"]);  // met in grade one before a late character
}

TEST_F(DataTest, StrokeCountsAgreeWithNamesAndOutlines) {
    // The file holds pairs: a known character, then its blank-separated stroke names, as many as
    // its strokes. No character may appear twice.
    auto names = Utf8Lines("HanZiBiHuaName.data");
    ASSERT_EQ(names.size() % 2, 0u);
    std::set<std::string> named;
    for (size_t i = 0; i < names.size(); i += 2) {
        ASSERT_TRUE(records_.count(names[i])) << names[i];
        EXPECT_TRUE(named.insert(names[i]).second) << names[i];
        EXPECT_EQ(static_cast<int>(SplitNonEmpty(names[i + 1], ' ').size()), records_[names[i]].strokes) << names[i];
    }
    for (const auto& [ch, level] : levels_)
        if (level <= 3500) {
            EXPECT_TRUE(named.count(ch)) << "no stroke names for " << ch;
        }

    // Skips the rest when the outline package is not installed; the checks above still count. Each
    // outline JSON is read whole, and only the part before "medians" is searched.
    const fs::path outlines = fs::path(Env("SZT_SOURCE_DIR")) / ".cache/data-sources/node_modules/hanzi-writer-data";
    if (!fs::exists(outlines)) GTEST_SKIP() << "hanzi-writer-data not installed";
    size_t compared = 0;
    for (const auto& [ch, r] : records_) {
        std::ifstream in(outlines / (ch + ".json"));
        if (!in) continue;
        std::ostringstream s;
        s << in.rdbuf();
        std::string json = s.str();
        std::string strokes = json.substr(0, json.find("\"medians\""));
        size_t count = 0;
        // Each stroke path starts with "M ", so the matches count the strokes. ++p moves the
        // search past each match.
        for (size_t p = 0; (p = strokes.find("\"M ", p)) != std::string::npos; ++p) ++count;
        EXPECT_EQ(static_cast<int>(count), r.strokes) << ch;
        ++compared;
    }
    EXPECT_GE(compared, 6500u);
}

TEST_F(DataTest, DictionaryWordsAreChineseWithTonedPinyin) {
    auto db = Database::Open((Common() / "HanZiCiZu.data").string(), OpenMode::ReadWrite);
    ASSERT_TRUE(db);
    // Column 0 is the GBK key, 1 the bracketed pinyin, 2 the explanation and 3 the length. Rows
    // come longest first.
    auto grid = db->QueryTable("select * from tablename order by ilength  desc;");
    ASSERT_TRUE(grid);
    EXPECT_GE(grid->rows, 100000);
    std::set<std::string> keys;
    int lastLength = 1 << 30, explained = 0;
    for (int r = 1; r <= grid->rows; ++r) {
        const std::string& key = grid->Cell(r, 0);
        std::string word = GbkToUtf8(key), pinyin = GbkToUtf8(grid->Cell(r, 1));
        ASSERT_TRUE(ValidGbk(key) && AllHan(word)) << word;
        EXPECT_TRUE(keys.insert(key).second) << word;
        int length = std::atoi(grid->Cell(r, 3).c_str());
        // ilength must equal the key's GBK byte length. Lengths that never rise confirm the
        // descending order.
        EXPECT_EQ(length, static_cast<int>(key.size())) << word;
        EXPECT_LE(length, lastLength);
        lastLength = length;
        ASSERT_TRUE(pinyin.size() > 2 && pinyin.front() == '[' && pinyin.back() == ']') << word;
        auto syllables = SplitNonEmpty(pinyin.substr(1, pinyin.size() - 2), ' ');
        auto chars = Utf8Chars(word);
        ASSERT_EQ(syllables.size(), chars.size()) << word << " " << pinyin;
        for (size_t i = 0; i < chars.size(); ++i) {
            EXPECT_TRUE(IsMarkedSyllable(syllables[i])) << word << " " << pinyin;
            // 一 and 不 must be written in their base tone or neutral, never with a changed tone.
            if (chars[i] == "一") {
                EXPECT_TRUE(syllables[i] == "yī" || syllables[i] == "yi") << word << " " << pinyin;
            }
            if (chars[i] == "不") {
                EXPECT_TRUE(syllables[i] == "bù" || syllables[i] == "bu") << word << " " << pinyin;
            }
        }
        ASSERT_FALSE(grid->Cell(r, 2).empty()) << word;
        // A row counts as explained unless its text starts with 暂无解释, and more than half of the
        // rows must be explained.
        explained += grid->Cell(r, 2).rfind(Utf8ToGbk("暂无解释"), 0) != 0;
    }
    EXPECT_GT(explained, grid->rows / 2);
    auto bank = db->QueryTable("select strpinyin from tablename where strkeyword = ?;", {Utf8ToGbk("银行")});
    ASSERT_TRUE(bank && bank->rows == 1);
    EXPECT_EQ(bank->Cell(1, 0), "[" + Utf8ToGbk("yín háng") + "]");
}

TEST_F(DataTest, WordListsHoldKnownCharacters) {
    auto practice = Utf8Lines("HanZiSelectedCiZu.data");
    EXPECT_GE(practice.size(), 20000u);
    std::set<std::string> seen;
    for (const auto& w : practice) {
        auto chars = Utf8Chars(w);
        EXPECT_TRUE(chars.size() >= 2 && chars.size() <= 4) << w;
        for (const auto& c : chars) EXPECT_TRUE(LevelOne(c)) << w;
        EXPECT_TRUE(seen.insert(w).second) << w;
    }
    auto basic = Utf8Lines("HanZiBasicCiZu.data");
    ASSERT_EQ(basic.size() % 2, 0u);
    std::set<std::string> withWord;
    // Basic words come in pairs: a character, then a line that contains it. At least 3400
    // level-one characters must have such a line.
    for (size_t i = 0; i < basic.size(); i += 2) {
        EXPECT_NE(basic[i + 1].find(basic[i]), std::string::npos) << basic[i] << " " << basic[i + 1];
        withWord.insert(basic[i]);
    }
    size_t levelOneWithWord = 0;
    for (const auto& [ch, level] : levels_) levelOneWithWord += level <= 3500 && withWord.count(ch);
    EXPECT_GE(levelOneWithWord, 3400u);
    // In each chain file "***" closes a chain and also ends the file. Within a chain, each word
    // starts with the last character of the word before it.
    for (const char* chain : {"HanZiJieLong2.data", "HanZiJieLong4.data"}) {
        auto lines = Utf8Lines(chain);
        ASSERT_FALSE(lines.empty()) << chain;
        EXPECT_EQ(lines.back(), "***");
        for (size_t i = 1; i < lines.size(); ++i)
            if (lines[i] != "***" && lines[i - 1] != "***") {
                EXPECT_EQ(Utf8Chars(lines[i - 1]).back(), Utf8Chars(lines[i]).front()) << chain << " " << lines[i];
            }
    }
}

TEST_F(DataTest, CandidateAndComponentListsKeepTheirStride) {
    auto form = Utf8Lines("HanZiForm.data");
    ASSERT_EQ(form.size() % 3, 0u);
    EXPECT_GE(form.size() / 3, 3000u);
    for (size_t i = 0; i < form.size(); i += 3) {
        ASSERT_TRUE(records_.count(form[i])) << form[i];
        auto keys = SplitNonEmpty(form[i + 1], ',');
        size_t groups = 0;
        std::vector<int> numbers{0};
        // Digits build the current number, and the first non-digit after a number starts a new 0.
        // "[1-3][4-11]" gives 1, 3, 4, 11 with two groups, so the groups must start at 1, end at
        // the stroke count and be as many as the keys.
        for (char c : form[i + 2]) {
            if (c == '[') ++groups;
            if (std::isdigit(static_cast<unsigned char>(c))) numbers.back() = numbers.back() * 10 + (c - '0');
            else if (numbers.back() != 0) numbers.push_back(0);
        }
        // A trailing 0, left by the closing bracket, is dropped.
        if (numbers.back() == 0) numbers.pop_back();
        ASSERT_FALSE(numbers.empty()) << form[i];
        EXPECT_EQ(numbers.front(), 1) << form[i];
        EXPECT_EQ(numbers.back(), records_[form[i]].strokes) << form[i];
        EXPECT_EQ(keys.size(), groups) << form[i];
    }
    for (const char* pairs : {"PinYinConfuse.data", "SamePronoHanZi.data", "HanZiRelation.data"}) {
        auto lines = Utf8Lines(pairs);
        EXPECT_FALSE(lines.empty()) << pairs;
        EXPECT_EQ(lines.size() % 2, 0u) << pairs;
    }
    auto confusable = Utf8Lines("PinYinConfuse.data");
    // Every syllable of PinYinConfuse.data must be tone-marked, both the key and each
    // "*"-separated option.
    for (size_t i = 0; i < confusable.size(); i += 2) {
        EXPECT_TRUE(IsMarkedSyllable(confusable[i])) << confusable[i];
        for (const auto& c : SplitNonEmpty(confusable[i + 1], '*')) EXPECT_TRUE(IsMarkedSyllable(c)) << c;
    }
    EXPECT_FALSE(Utf8Lines("HanZiSimilarWords.data").empty());
    EXPECT_GE(Utf8Lines("BiaoDianFuHao.data").size(), 10u);
}

TEST_F(DataTest, UrlTableEncodesEveryCharacter) {
    auto urls = Utf8Lines("UTF8Url.data");
    EXPECT_GE(urls.size(), records_.size());
    for (const auto& line : urls) {
        // Each line is the character, two blanks, then its URL encoding. Every three characters
        // give one byte from the hex pair after the first character, and the bytes must rebuild
        // the character.
        size_t gap = line.find("  ");
        ASSERT_NE(gap, std::string::npos) << line;
        std::string decoded, url = line.substr(gap + 2);
        for (size_t i = 0; i + 3 <= url.size(); i += 3) decoded += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
        EXPECT_EQ(decoded, line.substr(0, gap)) << line;
    }
}

TEST_F(DataTest, TextLibrariesAreUtf8) {
    auto db = Database::Open((Common() / "MainText.data").string(), OpenMode::ReadWrite);
    ASSERT_TRUE(db);
    auto grid = db->QueryTable("select strkeyword, strcontent from tablename order by displayno;");
    ASSERT_TRUE(grid);
    EXPECT_GE(grid->rows, 500);
    std::set<std::string> keys;
    int outlines = 0;
    for (int r = 1; r <= grid->rows; ++r) {
        const std::string& key = grid->Cell(r, 0);
        EXPECT_TRUE(keys.insert(key).second) << key;
        // Keys must be unique, hold a '+' and contain no apostrophe; the key and the text must
        // both fit GBK.
        EXPECT_NE(key.find('+'), std::string::npos) << key;
        EXPECT_EQ(key.find('\''), std::string::npos) << key;
        EXPECT_TRUE(FitsGbk(key) && FitsGbk(grid->Cell(r, 1))) << key;  // UTF-8 that converts cleanly
        // Keys that start with 大纲要求会写汉字+ hold a single known character, and exactly seven such
        // rows must exist.
        if (key.rfind("大纲要求会写汉字+", 0) == 0) {
            ++outlines;
            EXPECT_TRUE(records_.count(grid->Cell(r, 1))) << key;  // exactly one character
        }
    }
    EXPECT_EQ(outlines, 7);
    auto user = Database::Open((fs::path(Env("SZT_BUILD_DIR")) / "app/AppData/UserData/UserTxtDbFile.data").string(),
                               OpenMode::ReadWrite);
    ASSERT_TRUE(user);
    EXPECT_TRUE(user->QueryTable("select strkeyword, strcontent from tablename;"));
}

TEST_F(DataTest, EnglishDictionaryHoldsCommonSchoolWords) {
    auto db = Database::Open((Common() / "EngBaseDict.data").string(), OpenMode::ReadWrite);
    ASSERT_TRUE(db) << "EngBaseDict.data";
    auto count = db->QueryTable("select count(*) from oxford7;");
    ASSERT_TRUE(count);
    EXPECT_GT(std::atoi(count->Cell(1, 0).c_str()), 30000);
    const std::map<std::string, std::string> expected = {
        {"apple", "苹果"}, {"teacher", "教师"}, {"school", "学校"}, {"city", "城市"}, {"happy", "高兴"}};
    for (const auto& [word, chinese] : expected) {
        auto row = db->QueryTable("select detailtxt from oxford7 where keyword = ?;", {word});
        ASSERT_TRUE(row && row->rows == 1) << word;
        const std::string text = row->Cell(1, 0);
        // The detail text must start with the headword, a literal backslash and n, then '['. It
        // must hold 汉语： followed by the expected word, and store no apostrophe.
        EXPECT_EQ(text.rfind(word + "\\n[", 0), 0u) << "headword, then its pronunciation: " << text;
        EXPECT_NE(text.find("汉语：" + chinese), std::string::npos) << "main Chinese word first: " << text;
        EXPECT_EQ(text.find('\''), std::string::npos) << "quotes are stored as *";
    }
}

}  // namespace
}  // namespace szt::datagen
