/*
 * Drives LoadReferenceLists against fixture folders and checks both the lists it fills and the
 * report it returns. The dictionary order is compared with SQLite's own ORDER BY ilength DESC on
 * the same store, for shuffled whole-number lengths and for lengths of mixed types. One test loads
 * in a child process whose file size limit leaves no room for SQLite's temporary files. Another
 * checks that a damaged store and a directory are reported as unreadable while an absent file is
 * reported as missing. The last reads six-line character records back through CharacterRecordLine.
 */
#include "store/ReferenceLists.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

#include "store/CharacterRecords.h"
#include "store/Database.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

TEST(ReferenceLists, LoadsEveryListWithPhrasesLongestFirst) {
    FixtureFolder f = FixtureFolder::Standard();
    ReferenceLists lists;
    // A stale entry checks that each list is cleared before it is filled.
    lists.WordSource = {"stale"};
    LoadReport report = LoadReferenceLists(PathTable(f.Path()), lists);
    EXPECT_TRUE(report.missing.empty());
    ASSERT_EQ(lists.PhraseWords.size(), 6u);
    EXPECT_EQ(lists.PhraseWords[0], gbk("大熊猫"));
    EXPECT_EQ(lists.PhrasePinyins[0], gbk("dà xióng māo"));
    EXPECT_EQ(lists.Phrases.WordCount(), 6u);
    // 13 character records of six lines each.
    EXPECT_EQ(lists.CharInfoLines.size(), 13u * 6);
    EXPECT_EQ(lists.WordSource.front(), gbk("春天"));
    EXPECT_EQ(lists.PunctuationMarks.size(), 7u);
    EXPECT_EQ(lists.BasicWordPairs.size(), 4u);
    EXPECT_EQ(lists.ConfusablePinyins.size(), 2u);
    EXPECT_EQ(lists.CharForms.size(), 1u);
    EXPECT_EQ(lists.CharRelations.size(), 1u);
}

TEST(ReferenceLists, ARunWithoutTheDictionaryLeavesItUnread) {
    FixtureFolder f = FixtureFolder::Standard();
    ReferenceLists lists;
    // Skipping the dictionary must not make it appear in the missing list either.
    LoadReport report = LoadReferenceLists(PathTable(f.Path()), lists, ListSelection{.phrases = false});
    EXPECT_TRUE(report.missing.empty());
    EXPECT_TRUE(lists.PhraseWords.empty());
    EXPECT_EQ(lists.CharInfoLines.size(), 13u * 6);
}

TEST(ReferenceLists, MissingFilesLeaveEmptyListsAndAreReported) {
    FixtureFolder f;
    ReferenceLists lists;
    // Even with every file absent, a list holding earlier data is emptied.
    lists.CharInfoLines = {"stale"};
    LoadReport report = LoadReferenceLists(PathTable(f.Path()), lists);
    EXPECT_TRUE(lists.CharInfoLines.empty());
    EXPECT_TRUE(lists.PhraseWords.empty());
    // Eight entries: the dictionary and the seven line lists, with the dictionary first because it
    // is loaded first.
    EXPECT_EQ(report.missing.size(), 8u);
    EXPECT_EQ(report.missing.front(), "AppData/Common/HanZiCiZu.data");
}

/// A dictionary of `count` words of random lengths (2–16 bytes, many ties) with long
/// explanations, inserted in no particular order.
void WriteShuffledDictionary(const FixtureFolder& f, int count) {
    // A fixed seed keeps the shuffled order the same on every run.
    std::mt19937 rng(7);
    // One transaction around all the inserts keeps writing thousands of rows quick.
    std::string sql = "create table tablename(strkeyword text, strpinyin text, strexplain text, ilength integer);begin;";
    for (int i = 0; i < count; ++i) {
        // Lengths are 2, 4, …, 16, eight values, so 3000 words give about 375 ties per length.
        int length = 2 * static_cast<int>(1 + rng() % 8);
        sql += "insert into tablename values('w" + std::to_string(i) + "','[p" + std::to_string(i) + "]','" +
               std::string(300, 'e') + "'," + std::to_string(length) + ");";
    }
    f.ExecSql("AppData/Common/HanZiCiZu.data", sql + "commit;");
}

TEST(ReferenceLists, WordsComeLongestFirstWithTiesInStoredOrderAsSqliteSortsThem) {
    FixtureFolder f;
    WriteShuffledDictionary(f, 3000);
    ReferenceLists lists;
    LoadReferenceLists(PathTable(f.Path()), lists);
    auto db = Database::Open(f.Abs("AppData/Common/HanZiCiZu.data"), OpenMode::ReadWrite);
    // SQLite's own sort of the same rows is the expected order, ties included.
    auto sorted = db->QueryTable("select * from tablename order by ilength  desc;");
    ASSERT_TRUE(sorted);
    ASSERT_EQ(lists.PhraseWords.size(), 3000u);
    for (int r = 1; r <= sorted->rows; ++r) {
        ASSERT_EQ(lists.PhraseWords[static_cast<size_t>(r - 1)], sorted->Cell(r, 0)) << r;
        // The stored pinyin "[pN]" must arrive as "pN", with its brackets removed, at the same
        // position as the word "wN".
        ASSERT_EQ(lists.PhrasePinyins[static_cast<size_t>(r - 1)], "p" + sorted->Cell(r, 0).substr(1)) << r;
    }
}

// A store edited by hand may hold lengths that are no whole numbers: they sort as SQLite
// sorts mixed values (NULL, then numbers, then text), wherever in the table they first come.
TEST(ReferenceLists, LengthsOfMixedTypesSortAsSqliteSortsThem) {
    // Each odd value is tried in turn: NULL, a text digit, a fraction and a word. With no declared
    // column type, '4' stays text, and SQLite sorts text above every number.
    for (const char* odd : {"NULL", "'4'", "2.5", "'x'"}) {
        // The odd value goes in the first, a middle and the last row, and again in row 12, so the
        // loader switches from plain numbers to full keys at different points; row 0 makes the
        // switch before any number was kept.
        for (int at : {0, 7, 19}) {
            FixtureFolder f;
            std::string sql =
                "create table tablename(strkeyword text, strpinyin text, strexplain text, ilength);begin;";
            for (int i = 0; i < 20; ++i)
                sql += "insert into tablename values('w" + std::to_string(i) + "','p','e'," +
                       (i == at || i == 12 ? std::string(odd) : std::to_string(2 * (1 + i % 3))) + ");";
            f.ExecSql("AppData/Common/HanZiCiZu.data", sql + "commit;");
            ReferenceLists lists;
            LoadReferenceLists(PathTable(f.Path()), lists);
            auto db = Database::Open(f.Abs("AppData/Common/HanZiCiZu.data"), OpenMode::ReadWrite);
            auto sorted = db->QueryTable("select strkeyword from tablename order by ilength desc;");
            ASSERT_TRUE(sorted);
            // Cell 0 holds the column name; the rest are the words in SQLite's order.
            std::vector<std::string> expected(sorted->cells.begin() + 1, sorted->cells.end());
            EXPECT_EQ(lists.PhraseWords, expected) << odd << " at row " << at;
        }
    }
}

/// Loads the lists in a process that cannot write more than 4 KB to any file, then exits 0
/// when all `words` arrived.
[[noreturn]] void LoadWithNoRoomForFiles(const std::string& folder, size_t words) {
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    // The soft and hard limits are both 4096 bytes.
    setrlimit(RLIMIT_FSIZE, &limit);
    ReferenceLists lists;
    LoadReport report = LoadReferenceLists(PathTable(folder), lists);
    // The reasons go to stderr so that a failing run shows why it failed.
    for (const auto& u : report.unreadable) std::cerr << u.name << ": " << u.reason << "\n";
    // The exit code carries the result out of the child process that EXPECT_EXIT runs.
    std::exit(lists.PhraseWords.size() == words ? 0 : 1);
}

// Sorting the dictionary inside SQLite spilled to the temporary folder; with that full the
// dictionary was reported missing. Here a file size limit stands in for the full disk.
TEST(ReferenceLists, LoadingTheDictionaryNeedsNoTemporarySpace) {
    FixtureFolder f;
    WriteShuffledDictionary(f, 12000);  // 3.6 MB of rows: more than SQLite sorts in memory
    // The empty pattern accepts any stderr output, and the limit is set only in the child, so
    // later tests are unaffected.
    EXPECT_EXIT(LoadWithNoRoomForFiles(f.Path(), 12000), ::testing::ExitedWithCode(0), "");
}

TEST(ReferenceLists, AStoreThatCannotBeReadIsToldApartFromAMissingOne) {
    FixtureFolder f = FixtureFolder::Standard();
    // 4096 bytes of 'x' exist on disk but are not an SQLite file.
    f.WriteBytes("AppData/Common/HanZiCiZu.data", std::string(4096, 'x'));
    std::filesystem::remove(f.Abs("AppData/Common/HanZiInfo.data"));
    // A directory in place of a line list exists but cannot be read as lines.
    std::filesystem::create_directory(f.Abs("AppData/Common/HanZiInfo.data"));
    std::filesystem::remove(f.Abs("AppData/Common/HanZiForm.data"));
    ReferenceLists lists;
    LoadReport report = LoadReferenceLists(PathTable(f.Path()), lists);
    EXPECT_EQ(report.missing, std::vector<std::string>{"AppData/Common/HanZiForm.data"});
    // Two unreadable entries, in load order: the dictionary first, then the line list.
    ASSERT_EQ(report.unreadable.size(), 2u);
    EXPECT_EQ(report.unreadable[0].name, "AppData/Common/HanZiCiZu.data");
    EXPECT_EQ(report.unreadable[0].reason, "file is not a database");
    EXPECT_EQ(report.unreadable[1].name, "AppData/Common/HanZiInfo.data");
    EXPECT_EQ(report.unreadable[1].reason, "it is a directory");
    EXPECT_TRUE(lists.PhraseWords.empty());
    EXPECT_TRUE(lists.CharInfoLines.empty());
}

TEST(CharacterRecords, EmptyLinesKeepTheSixLineStride) {
    FixtureFolder f;
    // The first record's fifth line is empty; it must still count, or the second record would
    // start one line early.
    f.WriteCharInfo({{"美", "měi", "羊", "9", "", "丑"}, {"大", "dà dài", "大", "3", "巨", "小"}});
    ReferenceLists lists;
    LoadReferenceLists(PathTable(f.Path()), lists);
    EXPECT_EQ(CharacterRecordLine(lists.CharInfoLines, gbk("大"), RecordLine::Readings), gbk("dà dài"));
    EXPECT_EQ(CharacterRecordLine(lists.CharInfoLines, gbk("大"), RecordLine::Synonyms), gbk("巨"));
    EXPECT_EQ(CharacterRecordLine(lists.CharInfoLines, gbk("美"), RecordLine::Antonyms), gbk("丑"));
    // A character with no record gives empty text.
    EXPECT_EQ(CharacterRecordLine(lists.CharInfoLines, gbk("夏"), RecordLine::Readings), "");
}

}  // namespace
}  // namespace szt
