#include "store/ReferenceLists.h"

#include <gtest/gtest.h>

#include "store/CharacterRecords.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

TEST(ReferenceLists, LoadsEveryListWithPhrasesLongestFirst) {
    FixtureFolder f = FixtureFolder::Standard();
    ReferenceLists lists;
    lists.WordSource = {"stale"};
    LoadReport report = LoadReferenceLists(PathTable(f.Path()), lists);
    EXPECT_TRUE(report.missing.empty());
    ASSERT_EQ(lists.PhraseWords.size(), 6u);
    EXPECT_EQ(lists.PhraseWords[0], gbk("大熊猫"));
    EXPECT_EQ(lists.PhrasePinyins[0], gbk("dà xióng māo"));
    EXPECT_EQ(lists.PhraseNotes[0], gbk("熊猫的一种"));
    EXPECT_EQ(lists.Phrases.WordCount(), 6u);
    EXPECT_EQ(lists.CharInfoLines.size(), 13u * 6);
    EXPECT_EQ(lists.WordSource.front(), gbk("春天"));
    EXPECT_EQ(lists.PunctuationMarks.size(), 7u);
    EXPECT_EQ(lists.BasicWordPairs.size(), 4u);
    EXPECT_EQ(lists.ConfusablePinyins.size(), 2u);
    EXPECT_EQ(lists.CharForms.size(), 1u);
    EXPECT_EQ(lists.CharRelations.size(), 1u);
}

TEST(ReferenceLists, MissingFilesLeaveEmptyListsAndAreReported) {
    FixtureFolder f;
    ReferenceLists lists;
    lists.CharInfoLines = {"stale"};
    LoadReport report = LoadReferenceLists(PathTable(f.Path()), lists);
    EXPECT_TRUE(lists.CharInfoLines.empty());
    EXPECT_TRUE(lists.PhraseWords.empty());
    EXPECT_EQ(report.missing.size(), 8u);
    EXPECT_EQ(report.missing.front(), "AppData/Common/HanZiCiZu.data");
}

TEST(CharacterRecords, EmptyLinesKeepTheSixLineStride) {
    FixtureFolder f;
    f.WriteCharInfo({{"美", "měi", "羊", "9", "", "丑"}, {"大", "dà dài", "大", "3", "巨", "小"}});
    ReferenceLists lists;
    LoadReferenceLists(PathTable(f.Path()), lists);
    EXPECT_EQ(CharacterRecordLine(lists.CharInfoLines, gbk("大"), RecordLine::Readings), gbk("dà dài"));
    EXPECT_EQ(CharacterRecordLine(lists.CharInfoLines, gbk("大"), RecordLine::Synonyms), gbk("巨"));
    EXPECT_EQ(CharacterRecordLine(lists.CharInfoLines, gbk("美"), RecordLine::Antonyms), gbk("丑"));
    EXPECT_EQ(CharacterRecordLine(lists.CharInfoLines, gbk("夏"), RecordLine::Readings), "");
}

}  // namespace
}  // namespace szt
