/*
 * Tests ReferenceStore on the standard fixture folder: PNG images looked up by key and kind, one
 * at a time, in a request list or inside a Batch, stroke images and the character GIF, phrase
 * lookups, character levels and audio keys. Each test gets a fresh fixture, so files one test
 * writes never reach another. The last test builds an empty folder holding one corrupt store, to
 * check that failing stores give empty results and are left as they were.
 */
#include "store/ReferenceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "store/Database.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

// Reads the whole file as raw bytes; a file that cannot be opened reads as the empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Members are built in declaration order: the folder, then the path table over it, then the store
// over the table. The later members refer to the earlier ones, so they must stay below them.
class ReferenceStoreTest : public ::testing::Test {
protected:
    FixtureFolder f = FixtureFolder::Standard();
    PathTable paths{f.Path()};
    ReferenceStore store{paths};
    std::string out = f.Abs("AppData/temp/png/out.png");
};

// The blanks around " chūn " do not stop it being found. "tiān" is stored more than once and the
// later value is written. Kind 2 reads another image set, keyed by the character rather than its
// pinyin.
TEST_F(ReferenceStoreTest, ImageOfAKindIsWrittenAndTheLastDuplicateWins) {
    EXPECT_TRUE(store.ExtractPngImage(gbk(" chūn "), out, 1));
    EXPECT_EQ(ReadFile(out), "PNG-chun");
    EXPECT_TRUE(store.ExtractPngImage(gbk("tiān"), out, 1));
    EXPECT_EQ(ReadFile(out), "PNG-tian-2");
    EXPECT_TRUE(store.ExtractPngImage(gbk("春"), out, 2));
    EXPECT_EQ(ReadFile(out), "GRAY-chun");
}

// Each case first writes "stale", so a missing file afterwards shows that the failed call removed
// the old output. The empty key only checks the false result. The quoted key is matched as it
// stands and finds nothing.
TEST_F(ReferenceStoreTest, ImageRequestsThatFindNothingLeaveNoFile) {
    struct Case {
        const char* key;
        int kind;
    } cases[] = {{"chūn", 7}, {"夏", 1}, {"", 1}, {"春' or '1'='1", 2}};
    for (const auto& c : cases) {
        { std::ofstream(out) << "stale"; }
        EXPECT_FALSE(store.ExtractPngImage(gbk(c.key), out, c.kind)) << c.key;
        if (*c.key) {
            EXPECT_FALSE(std::filesystem::exists(out)) << c.key;
        }
    }
    // A key too long for the query buffer (more than 51 Chinese characters) finds nothing.
    std::string longKey;
    // Builds 52 copies of the character, one more than the limit in the comment above.
    for (int i = 0; i < 52; ++i) longKey += gbk("春");
    EXPECT_FALSE(store.ExtractPngImage(longKey, out, 2));
}

// The third request is already marked written, so no done.png may appear. The second key is
// unknown, so the stale other.png must be removed.
TEST_F(ReferenceStoreTest, ManyImagesOfOneKindAreWrittenFromOneOpenStore) {
    const std::string other = f.Abs("AppData/temp/png/other.png");
    { std::ofstream(other) << "stale"; }
    std::vector<ReferenceStore::ImageRequest> requests = {
        {gbk("chūn"), out}, {gbk("夏"), other}, {gbk("tiān"), f.Abs("AppData/temp/png/done.png"), true}};
    store.ExtractPngImages(requests, 1);
    EXPECT_TRUE(requests[0].written);
    EXPECT_EQ(ReadFile(out), "PNG-chun");
    EXPECT_FALSE(requests[1].written);
    EXPECT_FALSE(std::filesystem::exists(other));
    // A request already written is left alone.
    EXPECT_FALSE(std::filesystem::exists(f.Abs("AppData/temp/png/done.png")));
    // An unknown kind writes nothing.
    requests[0].written = false;
    store.ExtractPngImages(requests, 7);
    EXPECT_FALSE(requests[0].written);
}

// A batch keeps the stores it used open, and lets go of them when it ends: a store replaced
// afterwards is read anew.
TEST_F(ReferenceStoreTest, ABatchGivesTheSameImagesAndClosesItsStoresWhenItEnds) {
    {
        // While the batch lives, the store keeps the files it opened across calls; each result
        // must match the single-call test above.
        ReferenceStore::Batch batch(store);
        EXPECT_TRUE(store.ExtractPngImage(gbk("chūn"), out, 1));
        EXPECT_EQ(ReadFile(out), "PNG-chun");
        EXPECT_TRUE(store.ExtractPngImage(gbk("春"), out, 2));
        EXPECT_EQ(ReadFile(out), "GRAY-chun");
        EXPECT_TRUE(store.ExtractPngImage(gbk("tiān"), out, 1));
        EXPECT_EQ(ReadFile(out), "PNG-tian-2");
        EXPECT_FALSE(store.ExtractPngImage(gbk("夏"), out, 1));
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // The image store is replaced only after the first batch has ended. A new batch reading the
    // new value shows that the old handle was let go.
    std::filesystem::remove(f.Abs("AppData/Common/PinYinPng.data"));
    f.WriteBlobStore("AppData/Common/PinYinPng.data", {{"chūn", "PNG-chun-new"}});
    ReferenceStore::Batch next(store);
    EXPECT_TRUE(store.ExtractPngImage(gbk("chūn"), out, 1));
    EXPECT_EQ(ReadFile(out), "PNG-chun-new");
}

// Unlike ExtractPngImage, a missing key here leaves the existing file in place. WriteCharacterGif
// writes to the fixed TempGif path, not to a given one.
TEST_F(ReferenceStoreTest, StrokeImageAndGifKeepAnOlderFileWhenTheKeyIsMissing) {
    { std::ofstream(out) << "older"; }
    EXPECT_FALSE(store.ExtractStrokeImage(gbk("夏"), out));
    EXPECT_EQ(ReadFile(out), "older");
    EXPECT_TRUE(store.ExtractStrokeImage(gbk("春"), out));
    EXPECT_EQ(ReadFile(out), "STROKE-chun");
    EXPECT_TRUE(store.WriteCharacterGif(gbk("春")));
    EXPECT_EQ(ReadFile(paths.Get(PathId::TempGif)), "GIF89a-chun");
}

// A phrase without an explanation still gives its bracketed pinyin. The quoted phrase gives
// neither field.
TEST_F(ReferenceStoreTest, LookupPhraseExpandsTildeAndDropsMissingExplanations) {
    auto e = store.LookupPhrase(gbk("熊猫"));
    EXPECT_EQ(e.PhrasePinyin, gbk("[xióng māo]"));
    EXPECT_EQ(e.PhraseExplanation, gbk("熊猫是国宝"));
    e = store.LookupPhrase(gbk("银行"));
    EXPECT_EQ(e.PhrasePinyin, gbk("[yín háng]"));
    EXPECT_EQ(e.PhraseExplanation, "");
    e = store.LookupPhrase(gbk("熊猫' or '1'='1"));
    EXPECT_TRUE(e.PhrasePinyin.empty() && e.PhraseExplanation.empty());
}

// An unknown character and the quoted key both give level 0. Level 2 for 来 yields the five
// characters listed.
TEST_F(ReferenceStoreTest, LevelsAndCharactersUpToALevel) {
    EXPECT_EQ(store.GetCharacterLevel(gbk("来")), 2);
    EXPECT_EQ(store.GetCharacterLevel(gbk("夏")), 0);
    EXPECT_EQ(store.GetCharacterLevel(gbk("来' or '1'='1")), 0);
    EXPECT_EQ(store.GetCharactersUpToLevel(gbk("来")), (std::vector<std::string>{gbk("天"), gbk("来"), gbk("了"),
                                                                                 gbk("风"), gbk("大")}));
    // A character without a level gives the characters of level 0: none here.
    EXPECT_TRUE(store.GetCharactersUpToLevel(gbk("夏")).empty());
}

// The bracketed form keeps only keys that hold 春 followed by 天: 春1 and 春风3 drop out, and 春天来了4
// comes in.
TEST_F(ReferenceStoreTest, AudioKeysAreLimitedAndFilteredByTheBracketedText) {
    auto keys = store.FindAudioKeys(gbk("春"), 2);
    EXPECT_EQ(keys, (std::vector<std::string>{gbk("春1"), gbk("春天2"), gbk("春风3")}));
    keys = store.FindAudioKeys(gbk("春(天)"), 2);
    EXPECT_EQ(keys, (std::vector<std::string>{gbk("春天2"), gbk("春天来了4")}));
    EXPECT_TRUE(store.FindAudioKeys(gbk("春' --"), 2).empty());
}

// No Standard fixture here: the level store does not exist, and the phrase store holds plain text.
// Each lookup must fail softly, create no store and leave the corrupt file byte for byte.
TEST(ReferenceStoreFailures, MissingOrCorruptStoresGiveEmptyResultsAndStayUntouched) {
    FixtureFolder f;
    f.WriteBytes("AppData/Common/HanZiCiZu.data", "this is not a database");
    PathTable paths(f.Path());
    ReferenceStore store(paths);
    EXPECT_EQ(store.GetCharacterLevel(gbk("春")), 0);
    EXPECT_TRUE(store.GetCharactersUpToLevel(gbk("春")).empty());
    EXPECT_FALSE(std::filesystem::exists(paths.Get(PathId::LevelStore))) << "no store may be created";
    EXPECT_TRUE(store.LookupPhrase(gbk("春天")).PhrasePinyin.empty());
    EXPECT_EQ(ReadFile(paths.Get(PathId::PhraseStore)), "this is not a database");
    EXPECT_FALSE(store.ExtractPngImage(gbk("春"), f.Abs("AppData/temp/png/x.png"), 2));
    EXPECT_TRUE(store.FindAudioKeys(gbk("春"), 2).empty());
}

}  // namespace
}  // namespace szt
