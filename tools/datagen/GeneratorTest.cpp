// The generator end to end on a tiny sources folder: every store in its encoding and layout,
// and the same sources giving the same bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GenerateTextStores.h"
#include "Utf8.h"
#include "store/Database.h"
#include "store/LineList.h"
#include "testing/GbkLiteral.h"
#include "text/Encoding.h"

namespace szt::datagen {
namespace {

namespace fs = std::filesystem;

// Builds Unihan's key for a character, with at least four upper-case hex digits: 一 gives "U+4E00".
std::string U(const std::string& ch) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(FirstCodePoint(ch)));
    return buf;
}

// Binary mode writes the fixture text byte for byte, with no newline translation.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Reads the whole file as raw bytes for the identical-output comparison.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// tgh is the kTGH 2013 position, grade the kGradeLevel (0 writes none), readings a space-separated
// kTGHZ2013 list, and customary the kMandarin reading.
struct Char {
    const char* ch;
    int tgh, strokes, grade;
    const char* readings;  // kTGHZ2013 order
    const char* customary;
};
// 晴 is made a second-level character here so the practice filter has something to drop;
// 㑇 is in the standard table but not in GBK; 鄹 is the mask character.
const Char kChars[] = {
    {"一", 1, 1, 1, "yī", "yī"},       {"不", 2, 4, 1, "bù", "bù"},     {"个", 3, 3, 1, "gè", "gè"},
    {"大", 4, 3, 1, "dà", "dà"},       {"小", 5, 3, 1, "xiǎo", "xiǎo"}, {"天", 6, 4, 1, "tiān", "tiān"},
    {"行", 7, 6, 2, "háng xíng", "xíng"}, {"银", 8, 11, 0, "yín", "yín"}, {"打", 9, 5, 0, "dǎ", "dǎ"},
    {"青", 10, 8, 0, "qīng", "qīng"}, {"清", 11, 11, 0, "qīng", "qīng"}, {"晴", 4000, 12, 0, "qíng", "qíng"},
    {"空", 12, 8, 0, "kōng kòng", "kōng"}, {"㑇", 13, 7, 0, "zhòu", "zhòu"}, {"鄹", 7000, 13, 0, "zōu", "zōu"}};

class GeneratorTest : public ::testing::Test {
protected:
    // The folder is named by process id so concurrent runs do not collide, and leftovers are
    // removed first. The stores are generated once into "app" and shared by every test, so tests
    // that change them must run in order: the user library test runs before the byte comparison,
    // which skips that file.
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("szt-datagen-test-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        const fs::path src = root_ / "sources", cur = root_ / "curated";
        std::string mappings, readings, irg, like, variants, freq, outlines, names;
        // Ranks follow array order, so 一 is written as the most frequent character.
        int rank = 1;
        for (const Char& c : kChars) {
            mappings += U(c.ch) + "\tkTGH\t2013:" + std::to_string(c.tgh) + "\n";
            std::string tghz;
            // Each reading gets the "1.1:" prefix that kTGHZ2013 fields carry.
            for (const auto& r : SplitNonEmpty(c.readings, ' ')) tghz += (tghz.empty() ? "" : " ") + std::string("1.1:") + r;
            readings += U(c.ch) + "\tkTGHZ2013\t" + tghz + "\n" + U(c.ch) + "\tkMandarin\t" + c.customary + "\n";
            irg += U(c.ch) + "\tkRSUnicode\t1.0\n" + U(c.ch) + "\tkTotalStrokes\t" + std::to_string(c.strokes) + "\n";
            if (c.grade) like += U(c.ch) + "\tkGradeLevel\t" + std::to_string(c.grade) + "\n";
            freq += std::to_string(rank++) + "\t" + c.ch + "\t100\n";
        }
        // 打 has outlines and agreeing names; 天's names disagree with its count and are dropped.
        outlines = "打\t5\t0,1,2\n清\t11\t0,1,2\n氵\t3\t\n";
        names = "打\t横 竖钩 提 横 竖钩\n天\t横 横 撇\n";
        Write(src / "unihan/Unihan_OtherMappings.txt", "# x\n" + mappings);
        Write(src / "unihan/Unihan_Readings.txt", readings);
        Write(src / "unihan/Unihan_IRGSources.txt", irg);
        Write(src / "unihan/Unihan_DictionaryLikeData.txt", like);
        // An empty variants file still has to exist.
        Write(src / "unihan/Unihan_Variants.txt", variants);
        // One radical line and kRSUnicode 1.0 for every character make radical 1, 一, the radical
        // of every record unless radicals.tsv names another, as it does for 打.
        Write(src / "unihan/CJKRadicals.txt", "1; 2F00; 4E00\n");
        Write(src / "prepared/radicals.tsv", "打\t扌\n清\t氵\n晴\t日\n");
        Write(src / "prepared/stroke-names.tsv", names);
        Write(src / "prepared/outlines.tsv", outlines);
        Write(src / "prepared/char-frequency.txt", freq);
        // CEDICT lines cover a gloss with a classifier note, a single character, words holding
        // Latin letters that the dictionary drops, and 晴天 and 天空, whose readings are curated
        // below.
        Write(src / "prepared/cedict.txt",
              "# CC-CEDICT\n銀行 银行 [yin2 hang2] /bank/CL:家[jia1],個|个[ge4]/\n"
              "行 行 [xing2] /to walk/\n3C 3C [san1 C] /electronics/\nAA制 AA制 [A A zhi4] /Dutch treat/\n"
              "晴天 晴天 [qing2 tian1] /fine day/\n天空 天空 [tian1 kong1] /sky/\n大天空 大天空 [da4 tian1 kong1] /wide sky/\n");
        // These sources give sandhi readings (yí gè, bú dà); the dictionary test expects yī gè and
        // bù dà, the citation tones.
        Write(src / "prepared/pinyin-modern.tsv", "一个\tyí gè\t1e-8\n不大\tbú dà\t1e-9\n天天\ttiān tiān\t2e-9\n大小\tdà xiǎo\t1e-9\n");
        Write(src / "prepared/pinyin-complete.tsv", "天空\ttiān kōng\t3e-9\n");
        Write(src / "prepared/jieba-dict.txt", "一个 1000 m\n天空 500 n\n天天 400 d\n晴天 300 n\n大小 800 n\n银行 600 n\n不大 50 a\n");
        Write(src / "prepared/cnchar-words.txt", "天空\n");
        Write(src / "prepared/cnchar-idioms.txt", "");
        Write(src / "prepared/cjk-decomp.txt", "清:a(氵,青)\n晴:a(日,青)\n");
        Write(src / "prepared/texts.tsv", "古诗词+唐诗\t静夜思\t李白\t床前明月光，\\n疑是地上霜。\n"
                                          "古诗词+唐诗\t静夜思\t佚名\t另一首\n");
        Write(cur / "synonyms.txt", "大/巨\n");
        Write(cur / "antonyms.txt", "大/小 # comment\n");
        Write(cur / "practice-word-exclusions.txt", "大小\n");
        Write(cur / "practice-word-demotions.txt", "# none\n");
        Write(cur / "offensive-words.txt", "天天\n");
        // 大行 is in no source but still gets a row with the placeholder explanation; 天空's curated
        // tiān kòng differs from CEDICT's kong1, so its gloss is dropped.
        Write(cur / "word-readings.txt", "# test\n晴天 qíng tiān\n大行 dà xíng  # no source has it\n天空 tiān kòng\n");
        Run(root_ / "app");
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    static void Run(const fs::path& out) {
        std::ostringstream log;
        GenerateTextStores({(root_ / "sources").string(), (root_ / "curated").string(), out.string(), false}, log);
    }
    static std::vector<std::string> Lines(const std::string& name) {
        std::vector<std::string> lines;
        // EXPECT rather than ASSERT: a failed load returns an empty list and the calling test's
        // comparison then fails as well.
        EXPECT_TRUE(LoadLineList((root_ / "app/AppData/Common" / name).string(), lines)) << name;
        return lines;
    }
    static std::optional<ResultGrid> Query(const std::string& store, const std::string& sql,
                                           const std::vector<std::string>& params = {}) {
        auto db = Database::Open((root_ / "app/AppData/Common" / store).string(), OpenMode::ReadWrite);
        // Yields nullopt when the store does not open.
        return db ? db->QueryTable(sql, params) : std::nullopt;
    }

    static fs::path root_;
};
fs::path GeneratorTest::root_;

TEST_F(GeneratorTest, CharacterRecordsComeInSixesInGbk) {
    auto info = Lines("HanZiInfo.data");
    ASSERT_EQ(info.size() % 6, 0u);
    // Fifteen fixture characters minus 㑇 and 鄹 leave 13 records.
    EXPECT_EQ(info.size(), 13u * 6);  // 㑇 (not in GBK) and the mask character 鄹 left out
    auto record = [&](const char* ch) {
        for (size_t i = 0; i < info.size(); i += 6)
            if (info[i] == gbk(ch)) return std::vector<std::string>(info.begin() + i, info.begin() + i + 6);
        return std::vector<std::string>{};
    };
    // The radical-stroke index of this fixture names radical 1 for every character.
    EXPECT_EQ(record("行"), (std::vector<std::string>{gbk("行"), gbk("xíng háng"), gbk("一"), "6", "", ""}));
    EXPECT_EQ(record("打")[2], gbk("扌"));
    EXPECT_EQ(record("打")[3], "5");
    EXPECT_EQ(record("大")[4], "");   // 巨 is no character of the table
    EXPECT_EQ(record("大")[5], gbk("小"));
    EXPECT_EQ(record("小")[5], gbk("大"));
    EXPECT_EQ(info[0], gbk("一"));    // grade 1 and most frequent: taught first
}

TEST_F(GeneratorTest, DictionaryHoldsTonedPinyinAndExplanations) {
    auto row = [&](const char* word) {
        auto grid = Query("HanZiCiZu.data", "select * from tablename where strkeyword = ?;", {gbk(word)});
        EXPECT_TRUE(grid);
        // Row 1 is the first data row and column 0 the keyword, so columns 1 to 3 are pinyin,
        // explanation and length.
        return grid && grid->rows == 1 ? std::vector<std::string>{grid->Cell(1, 1), grid->Cell(1, 2), grid->Cell(1, 3)}
                                       : std::vector<std::string>{};
    };
    // "4" is the GBK byte length of the two characters.
    EXPECT_EQ(row("银行"), (std::vector<std::string>{gbk("[yín háng]"), gbk("bank"), "4"}));
    EXPECT_EQ(row("一个")[0], gbk("[yī gè]"));
    EXPECT_EQ(row("不大")[0], gbk("[bù dà]"));
    EXPECT_EQ(row("不大")[1], gbk("暂无解释"));
    EXPECT_TRUE(row("天天").empty());  // listed as offensive for this test
    EXPECT_TRUE(row("3C").empty());
    EXPECT_TRUE(row("AA制").empty());
    EXPECT_TRUE(row("行").empty());  // single characters live in the character records
    // Curated readings win over the sources and keep only the glosses read their way.
    EXPECT_EQ(row("晴天"), (std::vector<std::string>{gbk("[qíng tiān]"), gbk("fine day"), "4"}));
    EXPECT_EQ(row("大行"), (std::vector<std::string>{gbk("[dà xíng]"), gbk("暂无解释"), "4"}));
    EXPECT_EQ(row("天空"), (std::vector<std::string>{gbk("[tiān kòng]"), gbk("暂无解释"), "4"}));
}

TEST_F(GeneratorTest, DictionaryIsStoredLongestFirst) {
    // The program reads the words in stored order and needs them longest first.
    auto grid = Query("HanZiCiZu.data", "select ilength from tablename;");
    ASSERT_TRUE(grid);
    ASSERT_GE(grid->rows, 2);
    // Lengths must never increase from one row to the next.
    for (int r = 2; r <= grid->rows; ++r) EXPECT_GE(std::stoi(grid->Cell(r - 1, 0)), std::stoi(grid->Cell(r, 0))) << r;
    // The first row must be strictly longer than the last, so the ordering check cannot pass on
    // equal lengths alone.
    EXPECT_GT(std::stoi(grid->Cell(1, 0)), std::stoi(grid->Cell(grid->rows, 0)));
}

TEST_F(GeneratorTest, LevelsRankEveryCharacterOnce) {
    auto grid = Query("HanZiLevel.data", "select strkeyword, ilevel from tablename order by ilevel;");
    ASSERT_TRUE(grid);
    // Exactly 13 rows, and ranks 1 to 13 each used once.
    ASSERT_EQ(grid->rows, 13);
    for (int r = 1; r <= grid->rows; ++r) EXPECT_EQ(grid->Cell(r, 1), std::to_string(r));
    EXPECT_EQ(grid->Cell(1, 0), gbk("一"));
    // 晴's kTGH position 4000 makes it second level, so it ranks after every first-level character.
    EXPECT_EQ(grid->Cell(13, 0), gbk("晴"));  // second level comes last
}

TEST_F(GeneratorTest, StrokeNamesOnlyWhereTheyAgreeWithTheCount) {
    // 打's five names match its five strokes; 天's three names against four strokes are dropped, so
    // 打 is the only pair.
    EXPECT_EQ(Lines("HanZiBiHuaName.data"), (std::vector<std::string>{gbk("打"), gbk("横 竖钩 提 横 竖钩")}));
}

TEST_F(GeneratorTest, PracticeWordsUseLevelOneCharactersOnly) {
    auto words = Lines("HanZiSelectedCiZu.data");
    EXPECT_NE(std::find(words.begin(), words.end(), gbk("天空")), words.end());
    EXPECT_EQ(std::find(words.begin(), words.end(), gbk("晴天")), words.end());  // 晴 is second level
    EXPECT_EQ(std::find(words.begin(), words.end(), gbk("大小")), words.end());  // excluded
    EXPECT_EQ(std::find(words.begin(), words.end(), gbk("一个")), words.end());  // numeral
    auto basic = Lines("HanZiBasicCiZu.data");
    ASSERT_EQ(basic.size() % 2, 0u);
    // Every pair's word holds its character.
    for (size_t i = 0; i + 1 < basic.size(); i += 2) EXPECT_NE(basic[i + 1].find(basic[i]), std::string::npos);
}

TEST_F(GeneratorTest, ComponentsAndFamilies) {
    // Three lines per split: character, parts, and each part's stroke range; 清 has 11 strokes and
    // 氵 3, giving [1-3] and then [4-11] for 青.
    EXPECT_EQ(Lines("HanZiForm.data"), (std::vector<std::string>{gbk("清"), gbk("氵,青"), "[1-3][4-11]"}));
    auto sameSound = Lines("SamePronoHanZi.data");
    // 大 and 打 share a syllable in different tones: each line goes on with the other.
    EXPECT_EQ(sameSound, (std::vector<std::string>{gbk("dà"), gbk("大 打"), gbk("dǎ"), gbk("打 大"), gbk("qīng"),
                                                   gbk("青 清")}));
}

TEST_F(GeneratorTest, LibraryKeysAreUniqueAndUserLibraryIsKept) {
    auto db = Database::Open((root_ / "app/AppData/Common/MainText.data").string(), OpenMode::ReadWrite);
    ASSERT_TRUE(db);
    // Rows come back in display order, so the source texts precede the outline entry.
    auto grid = db->QueryTable("select strkeyword, strcontent from tablename order by displayno;");
    ASSERT_TRUE(grid);
    ASSERT_GE(grid->rows, 2);
    EXPECT_EQ(grid->Cell(1, 0), "古诗词+唐诗+静夜思");  // UTF-8 store
    // The "\n" escape in texts.tsv becomes a real line break in the store.
    EXPECT_EQ(grid->Cell(1, 1), "床前明月光，\n疑是地上霜。");
    // A second text with the same title gets its author in parentheses, keeping keys unique.
    EXPECT_EQ(grid->Cell(2, 0), "古诗词+唐诗+静夜思（佚名）");
    EXPECT_EQ(grid->Cell(3, 0), "大纲要求会写汉字+一年级");

    const fs::path user = root_ / "app/AppData/UserData/UserTxtDbFile.data";
    auto userDb = Database::Open(user.string(), OpenMode::ReadWrite);
    ASSERT_TRUE(userDb);
    ASSERT_TRUE(userDb->Execute("insert into tablename values(?, ?);", {"用户资料库+我的", "文本"}));
    // Closing the database before the rerun lets the generator see the file as the user left it.
    userDb.reset();
    Run(root_ / "app");
    auto again = Database::Open(user.string(), OpenMode::ReadWrite)->QueryTable("select count(*) from tablename;");
    // A count of 1 shows the rerun kept the file rather than writing it empty again.
    EXPECT_EQ(again->Cell(1, 0), "1");
}

TEST_F(GeneratorTest, SameSourcesGiveIdenticalBytes) {
    // A second output folder from the same sources, compared file by file with "app".
    Run(root_ / "again");
    size_t compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root_ / "again")) {
        if (!entry.is_regular_file()) continue;
        fs::path twin = root_ / "app" / fs::relative(entry.path(), root_ / "again");
        if (twin.filename() == "UserTxtDbFile.data") continue;  // changed by the test above
        EXPECT_EQ(ReadBytes(entry.path()), ReadBytes(twin)) << twin;
        ++compared;
    }
    // Sixteen stores are written under Common; the user library, the seventeenth file, is skipped.
    EXPECT_EQ(compared, 16u);
}

}  // namespace
}  // namespace szt::datagen
