/*
 * Runs the copybook preparation jobs directly on an application object, with no frame or pipeline,
 * and checks the bytes of each image they write to the temporary folder. The fixture's stored
 * images hold bytes that spell their store and key, so a result such as DARK-chun shows which
 * store served which character; blank.png and HanZiGrid.png hold BLANK and GRID. Image names
 * encode the item index: HanZi{i}, a four-digit tracing copy, the word cells i+0000 and i+1111,
 * and the stroke steps BiHua with the index and a four-digit step.
 */
#include "worksheet/copybook/CopybookJobs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"
#include "text/Mask.h"
#include "worksheet/SheetJobs.h"

namespace szt {
namespace {

/// The standard fixture plus the image stores, static images and stroke names the copybook
/// jobs read. Each stored image's bytes name its store and key.
FixtureFolder CopybookFixture() {
    FixtureFolder f = FixtureFolder::Standard();
    f.WriteBlobStore("AppData/Common/BookHanZiBlackHaveGrid.data", {{"春", "MODEL-chun"}, {"天", "MODEL-tian"}});
    f.WriteBlobStore("AppData/Common/BookWeakBlackHanZiPng.data", {{"春", "DARK-chun"}, {"来", "DARK-lai"}});
    f.WriteBlobStore("AppData/Common/BookWeakGrayHanZiPng.data", {{"天", "LIGHT-tian"}, {"，", "LIGHT-comma"}});
    // Removed first, so the store holds only the two 春 stroke images written next.
    std::filesystem::remove(f.Abs("AppData/Common/HanZiBiHuaPng.data"));
    f.WriteBlobStore("AppData/Common/HanZiBiHuaPng.data", {{"春1", "STROKE-chun-1"}, {"春2", "STROKE-chun-2"}});
    // Stroke names per character: 春 lists nine strokes and 天 four, and the jobs take their step
    // counts from these lines.
    f.WriteLines("AppData/Common/HanZiBiHuaName.data", {"春", "横 横 横 撇 捺 竖 横折 横 横", "天", "横 横 撇 捺"});
    f.WriteBytes("AppData/Common/png/blank.png", "BLANK");
    f.WriteBytes("AppData/Common/png/HanZiGrid.png", "GRID");
    return f;
}

/// The temporary image of that name, or nullopt when there is none.
std::optional<std::string> ReadImage(const FixtureFolder& f, const std::string& name) {
    std::ifstream in(f.Abs("AppData/temp/png/" + name + ".png"), std::ios::binary);
    // An unopenable file stands for no image at all, which the expectations write as kNone.
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const std::optional<std::string> kNone;

class CopybookJobsTest : public ::testing::Test {
protected:
    void SetUp() override { app.LoadReferenceLists(); }

    std::optional<std::string> Image(const std::string& name) const { return ReadImage(f, name); }
    void Leave(const std::string& name, const std::string& bytes) const {
        f.WriteBytes("AppData/temp/png/" + name + ".png", bytes);
    }

    struct Expected {
        const char* name;
        std::optional<std::string> bytes;  ///< nullopt: no file
    };
    void ExpectImages(std::initializer_list<Expected> expected, const std::string& what) const {
        for (const auto& e : expected) EXPECT_EQ(Image(e.name), e.bytes) << what << ": " << e.name;
    }

    FixtureFolder f = CopybookFixture();
    CKadoHanZiApp app{f.Path()};
};

TEST_F(CopybookJobsTest, AMissingTemporaryImageFolderIsCreated) {
    // The whole png folder is removed; the job must recreate it before writing HanZi0.
    std::filesystem::remove_all(f.Abs("AppData/temp/png"));
    app.CharacterList = {gbk("春")};
    PrepareTracingRows(app);
    EXPECT_EQ(Image("HanZi0"), "GRAY-chun");
}

TEST_F(CopybookJobsTest, TracingRowsUseTheGrayStoresAndLeaveNoOldImageBehind) {
    app.CharacterList = {gbk("春"), gbk("天"), gbk("，"), "#"};
    // OLD at HanZi3 proves the # item is overwritten with blank.png rather than skipped.
    Leave("HanZi3", "OLD");
    PrepareTracingRows(app);
    ExpectImages({{"HanZi0", "GRAY-chun"}, {"HanZi1", "LIGHT-tian"}, {"HanZi2", "LIGHT-comma"}, {"HanZi3", "BLANK"}},
                 "job 2: a line break item gets a blank, not a missing file");
}

TEST_F(CopybookJobsTest, ACharacterNoStoreHoldsIsDrawnFromTheKaiFont) {
    const char* font = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";
    // Skipped unless the font is installed; it is copied into the fixture as HYPY.ttf, from which
    // a character that no store holds is drawn.
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "LXGW WenKai is not installed";
    std::filesystem::create_directories(f.Abs("AppData/Resource"));
    std::filesystem::copy_file(font, f.Abs("AppData/Resource/HYPY.ttf"));
    // 绦 has neither an image nor a record in the fixture; 春 is the one known character.
    app.CharacterList = {gbk("绦"), "&", gbk("春")};
    // Only 春 is known, so it is known character 0 and the single mask flag turns it into a grid; 绦
    // and & are not counted.
    app.MarkFlags = {std::string(MaskChar)};
    PrepareFillIn(app);
    const auto drawn = Image("HanZi0");
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->substr(0, 4), "\x89PNG") << "绦 drawn in the look of kind 201";
    ExpectImages({{"HanZi1", "BLANK"}, {"HanZi2", "GRID"}}, "a blank item is no text to draw");
    PrepareLookPinyinAnswer(app);
    // The same drawing path gives different bytes per kind: the look-pinyin answer draws dark, and
    // the fill-in answer returns to exactly the fill-in drawing.
    EXPECT_NE(Image("HanZi0"), drawn) << "the look-pinyin answer draws it dark (kind 200)";
    PrepareFillInAnswer(app);
    EXPECT_EQ(Image("HanZi0"), drawn) << "kind 201 again, drawn the same";
}

TEST_F(CopybookJobsTest, FillInTurnsMarkedCharactersIntoGridsAndItsAnswerShowsThemDark) {
    app.CharacterList = {gbk("春"), gbk("天"), gbk("，"), gbk("来")};
    // Known characters count 春 0, 天 1, 来 2 (the comma is skipped); the flags [mask, 天, 来] make
    // only 春 a blank cell.
    app.MarkFlags = {std::string(MaskChar), gbk("天"), gbk("来")};  // 春 is marked
    PrepareFillIn(app);
    ExpectImages({{"HanZi0", "GRID"}, {"HanZi1", "LIGHT-tian"}, {"HanZi2", "LIGHT-comma"}, {"HanZi3", "BLANK"}},
                 "job 9 with a mark; 来 has no image and there is no font to draw it");
    PrepareFillInAnswer(app);
    ExpectImages({{"HanZi0", "DARK-chun"}, {"HanZi1", "LIGHT-tian"}, {"HanZi2", "LIGHT-comma"}, {"HanZi3", "BLANK"}},
                 "job 109 with a mark");

    app.MarkFlags.clear();
    PrepareFillIn(app);
    // With empty flags every known character is a blank cell: 春, 天 and 来 become grids, and the
    // comma keeps its light image.
    ExpectImages({{"HanZi0", "GRID"}, {"HanZi1", "GRID"}, {"HanZi2", "LIGHT-comma"}, {"HanZi3", "GRID"}},
                 "job 9, nothing marked: every known character is a grid, punctuation stays");
    PrepareFillInAnswer(app);
    // The answer draws blank cells dark: 天 has no dark image and falls back to BLANK, while 来 gets
    // DARK-lai.
    ExpectImages({{"HanZi0", "DARK-chun"}, {"HanZi1", "BLANK"}, {"HanZi2", "LIGHT-comma"}, {"HanZi3", "DARK-lai"}},
                 "job 109, nothing marked: every known character dark");
}

TEST(CopybookJobs, CopybooksWriteModelTracingCopyAndExampleWord) {
    struct Case {
        CopybookStyle style;
        std::optional<std::string> tracing, wordSecond;
    } cases[] = {
        {CopybookStyle::Copybook, kNone, "GRID"},
        {CopybookStyle::Tracing, "GRAY-chun", "LIGHT-tian"},
        {CopybookStyle::TracingGrid, "GRAY-chun", "LIGHT-tian"},
    };
    for (const auto& c : cases) {
        // A fresh fixture for each style, so no image written for one style is read for the next.
        FixtureFolder f = CopybookFixture();
        CKadoHanZiApp app(f.Path());
        app.LoadReferenceLists();
        app.CharacterList = {gbk("春"), gbk("，")};
        app.PinyinList = {gbk("chūn"), gbk("，")};
        PrepareCopybook(app, c.style);
        const int style = static_cast<int>(c.style);
        EXPECT_EQ(ReadImage(f, "PinYin0"), "PNG-chun") << style;
        EXPECT_EQ(ReadImage(f, "PinYin1"), "BLANK") << style << ": punctuation has no pinyin image";
        EXPECT_EQ(ReadImage(f, "HanZi0"), "MODEL-chun") << style;
        // Style 5 writes no tracing copy; 6 and 7 write 春's gray image at HanZi0000.
        EXPECT_EQ(ReadImage(f, "HanZi0000"), c.tracing) << style;
        // 春's first practice word is 春天, chūn tiān.
        EXPECT_EQ(ReadImage(f, "HanZi00000"), "GRAY-chun") << style;
        // Item 0's second word cell; the copybook word chain gives GRID for 天, the gray word chain
        // LIGHT-tian.
        EXPECT_EQ(ReadImage(f, "HanZi01111"), c.wordSecond) << style;
        EXPECT_EQ(ReadImage(f, "PinYin00000"), "PNG-chun") << style;
        EXPECT_EQ(ReadImage(f, "PinYin01111"), "PNG-tian-2") << style;
        EXPECT_EQ(ReadImage(f, "BiHua00001"), kNone) << style << ": 笔画图 is off";
        // With 笔画图 off, pass 2 never runs, so the notice taken is pass 1's, for its last of two
        // items: 50%.
        EXPECT_EQ(app.Notices().TakeNotice()->text, gbk("正在准备数据：50%")) << "the last item of pass 1 of 2";
    }
}

TEST_F(CopybookJobsTest, ACharacterWithoutATwoCharacterWordGetsBlankWordCells) {
    // 美 has no two-character word at all; 熊's two-character word 熊猫 comes from the
    // dictionary. An earlier export's word would belong to another character.
    app.CharacterList = {gbk("美"), gbk("熊")};
    app.PinyinList = {gbk("měi"), gbk("xióng")};
    // Left in 美's first word cell to show blank.png replaces it.
    Leave("HanZi00000", "EARLIER");
    PrepareCopybook(app, CopybookStyle::Copybook);
    // 熊 is item 1, so its word cells are HanZi10000 and HanZi11111, both GRID from the copybook
    // word chain.
    ExpectImages({{"HanZi00000", "BLANK"}, {"HanZi01111", "BLANK"}, {"PinYin00000", "BLANK"}, {"PinYin01111", "BLANK"},
                  {"HanZi10000", "GRID"}, {"HanZi11111", "GRID"}},
                 "job 5");
}

TEST_F(CopybookJobsTest, StrokePicturesFollowTheSwitchAndFallBackToBlank) {
    app.CharacterList = {gbk("春")};
    app.PinyinList = {gbk("chūn")};
    app.UseStrokePictures = true;
    PrepareCopybook(app, CopybookStyle::Tracing);
    // 春 has nine stroke names but only two stored images, so steps 3 to 9 fall back to BLANK and
    // no tenth step is written.
    ExpectImages({{"BiHua00001", "STROKE-chun-1"}, {"BiHua00002", "STROKE-chun-2"}, {"BiHua00003", "BLANK"},
                  {"BiHua00009", "BLANK"}, {"BiHua00010", kNone}},
                 "春 has nine strokes");
    // One item over three passes: the last notice comes from pass 2, at 66%.
    EXPECT_EQ(app.Notices().TakeNotice()->text, gbk("正在准备数据：66%")) << "pass 2 of a one-item list";
}

TEST_F(CopybookJobsTest, NameCopybookTakesTheFirstFourCharactersOfTheLessonText) {
    // Surrounding spaces are trimmed and the list is cut to four characters, so item 4 gets no
    // image; 天 is item 1, giving tracing copy HanZi0001 and fourth stroke BiHua10004.
    PrepareNameCopybook(app, gbk("  春天来了，春风吹。大熊猫  "));
    EXPECT_EQ(app.CharacterList, (std::vector<std::string>{gbk("春"), gbk("天"), gbk("来"), gbk("了")}));
    ExpectImages({{"HanZi0", "MODEL-chun"}, {"HanZi0000", "GRAY-chun"}, {"HanZi1", "MODEL-tian"},
                  {"HanZi0001", "LIGHT-tian"}, {"BiHua00001", "STROKE-chun-1"}, {"BiHua10004", "BLANK"},
                  {"HanZi4", kNone}},
                 "the stroke steps are written with 笔画图 off");
}

TEST_F(CopybookJobsTest, NameCopybookWithoutTextWarnsAndKeepsTheList) {
    app.CharacterList = {gbk("美")};
    // Whitespace-only text posts notice kind 1, keeps the list and writes no image.
    PrepareNameCopybook(app, " \n ");
    EXPECT_EQ(app.CharacterList, std::vector<std::string>{gbk("美")});
    auto notice = app.Notices().TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, gbk("请先导入文本！"));
    EXPECT_EQ(notice->kind, 1);
    EXPECT_EQ(Image("HanZi0"), kNone);
}

TEST_F(CopybookJobsTest, SentenceCopybookKeepsEarlierImagesAndFillsTheMissingOnes) {
    app.CharacterList = {gbk("春"), "#", gbk("天")};
    Leave("HanZi0", "EARLIER");
    // HanZi0 keeps the earlier export's bytes, the # item is skipped so HanZi1 is never written,
    // and HanZi2 is drawn by the model chain.
    PrepareSentenceCopybook(app);
    ExpectImages({{"HanZi0", "EARLIER"}, {"HanZi1", kNone}, {"HanZi2", "MODEL-tian"}}, "job 12");
}

}  // namespace
}  // namespace szt
