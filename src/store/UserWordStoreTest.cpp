/*
 * Tests UserWordStore on fixture folders. Saving trims and removes duplicates and also records the
 * word as studied; keys are stored as UTF-8; a delete changes only the named word; words that look
 * like SQL are stored and deleted exactly; a damaged store fails without touching the other one.
 */
#include "store/UserWordStore.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "store/Database.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

using Words = std::vector<std::string>;

class UserWordStoreTest : public ::testing::Test {
protected:
    FixtureFolder f;
    PathTable paths{f.Path()};
    UserWordStore store{paths};
};

// The padded first save and the plain second one share one key after trimming, so the second gives
// Unchanged; the later RecordStudied of 来 gives Unchanged because SaveUnknownWord has already
// recorded it.
TEST_F(UserWordStoreTest, SavingTwiceLeavesOneRowAndRecordsTheWordAsStudied) {
    EXPECT_EQ(store.SaveUnknownWord(gbk(" 春天 ")), UserStoreResult::Done);
    EXPECT_EQ(store.SaveUnknownWord(gbk("春天")), UserStoreResult::Unchanged);
    EXPECT_EQ(store.SaveUnknownWord(gbk("来")), UserStoreResult::Done);
    EXPECT_EQ(store.UnknownWords(), (Words{gbk("春天"), gbk("来")}));
    EXPECT_EQ(store.StudiedWords(), (Words{gbk("春天"), gbk("来")}));
    EXPECT_EQ(store.RecordStudied(gbk("来")), UserStoreResult::Unchanged);
    EXPECT_EQ(store.SaveUnknownWord("  "), UserStoreResult::Unchanged);
    EXPECT_EQ(store.UnknownWords()->size(), 2u);
}

// Reads the raw table to see the stored bytes: the source literal 春 is UTF-8, while the store was
// given GBK.
TEST_F(UserWordStoreTest, KeysAreStoredAsUtf8) {
    store.SaveUnknownWord(gbk("春"));
    auto db = Database::Open(paths.Get(PathId::UserUnknownWords), OpenMode::ReadWrite);
    ASSERT_TRUE(db);
    auto grid = db->QueryTable("select strkeyword from tablename;");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->Cell(1, 0), "春");
}

TEST_F(UserWordStoreTest, DeletingRemovesOnlyThatWordAndAnAbsentWordChangesNothing) {
    // A delete before any save must not create the store file.
    EXPECT_EQ(store.DeleteUnknownWord(gbk("春")), UserStoreResult::Unchanged);
    EXPECT_FALSE(std::filesystem::exists(paths.Get(PathId::UserUnknownWords)));
    store.SaveUnknownWord(gbk("春"));
    store.SaveUnknownWord(gbk("来"));
    EXPECT_EQ(store.DeleteUnknownWord(gbk("夏")), UserStoreResult::Unchanged);
    EXPECT_EQ(store.DeleteUnknownWord(gbk("春")), UserStoreResult::Done);
    EXPECT_EQ(store.UnknownWords(), (Words{gbk("来")}));
    // The studied list keeps what was once studied.
    EXPECT_EQ(store.StudiedWords(), (Words{gbk("春"), gbk("来")}));
}

TEST_F(UserWordStoreTest, QuotesAndSqlTextAreWordsLikeAnyOther) {
    // Strings meant to break quoted SQL text; bound parameters keep each one a plain key, and the
    // listing keeps the order of insertion.
    const std::string tricky[] = {"it's", "'); delete from tablename; --", gbk("春' or '1'='1")};
    store.SaveUnknownWord(gbk("来"));
    for (const std::string& w : tricky) EXPECT_EQ(store.SaveUnknownWord(w), UserStoreResult::Done) << w;
    EXPECT_EQ(store.UnknownWords(), (Words{gbk("来"), tricky[0], tricky[1], tricky[2]}));
    for (const std::string& w : tricky) EXPECT_EQ(store.DeleteUnknownWord(w), UserStoreResult::Done) << w;
    EXPECT_EQ(store.UnknownWords(), (Words{gbk("来")}));
}

TEST_F(UserWordStoreTest, AStoreThatIsNotADatabaseFailsWithoutHarm) {
    // Plain text sits where the unknown-word store should be, so its open or query fails, while
    // SaveUnknownWord has already recorded 春 in the studied store.
    f.WriteBytes("AppData/UserData/UserUnkownWord.data", "not a database at all, just some text\n");
    EXPECT_EQ(store.SaveUnknownWord(gbk("春")), UserStoreResult::Failed);
    EXPECT_EQ(store.DeleteUnknownWord(gbk("春")), UserStoreResult::Failed);
    EXPECT_FALSE(store.UnknownWords());
    // The other store is unaffected.
    EXPECT_EQ(store.StudiedWords(), (Words{gbk("春")}));
    // A folder where the studied store should be.
    std::filesystem::remove(paths.Get(PathId::UserDoneChars));
    // A directory at the studied store's path makes the open fail, so RecordStudied gives Failed.
    std::filesystem::create_directories(paths.Get(PathId::UserDoneChars));
    EXPECT_EQ(store.RecordStudied(gbk("来")), UserStoreResult::Failed);
}

}  // namespace
}  // namespace szt
