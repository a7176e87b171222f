#include "worksheet/SheetJobs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"
#include "text/Mask.h"
#include "worksheet/PreparationProgress.h"

namespace szt {
namespace {

class SheetJobsTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.WriteBytes("AppData/Common/png/blank.png", "BLANK");
        f.WriteBytes("AppData/Common/png/HanZiGrid.png", "GRID");
        f.WriteBytes("AppData/Common/png/PinYinGrid.png", "PYGRID");
        f.WriteBlobStore("AppData/Common/PinYinBlackShowPng.data", {{"lái", "SHOW-lai"}});
        f.WriteBlobStore("AppData/Common/BookWeakGrayHanZiPng.data", {{"天", "BOOKGRAY-tian"}});
        f.WriteBlobStore("AppData/Common/BookWeakBlackHanZiPng.data", {{"春", "DARK-chun"}});
        app.LoadReferenceLists();
        app.CharacterList = {gbk("春"), gbk("天"), gbk("，"), gbk("来"), "#"};
        app.PinyinList = {gbk("chūn"), gbk("tiān"), gbk("，"), gbk("lái"), "#"};
    }
    std::string Temp(const std::string& name) {
        std::ifstream in(f.Abs("AppData/temp/png/" + name), std::ios::binary);
        if (!in) return "<none>";
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Expect(const std::vector<std::pair<std::string, std::string>>& files) {
        for (const auto& [name, content] : files) EXPECT_EQ(Temp(name), content) << name;
    }
    FixtureFolder f = FixtureFolder::Standard();
    CKadoHanZiApp app{f.Path()};
};

TEST_F(SheetJobsTest, LookPinyinSheetMakesMarkedCharactersGridsAndTracesTheRest) {
    // MaskChar at flag 0 marks 春, the first known character, as a blank cell.
    app.MarkFlags = {std::string(MaskChar), gbk("天"), gbk("来")};
    PrepareLookPinyinSheet(app);
    Expect({{"PinYin0.png", "PNG-chun"},
            {"PinYin1.png", "PNG-tian-2"},  // the last row of a key wins
            {"PinYin2.png", "BLANK"},
            {"PinYin3.png", "SHOW-lai"},  // kind 6 after kind 1
            {"PinYin4.png", "BLANK"},
            {"HanZi0.png", "GRID"},           // marked
            {"HanZi1.png", "BOOKGRAY-tian"},  // not marked: kind 201 after kind 2
            {"HanZi2.png", "GRID"},           // punctuation is no known character: chain ends in the grid
            {"HanZi3.png", "GRID"},           // not marked, no image: the grid
            {"HanZi4.png", "GRID"}});
    auto notice = app.Notices().TakeNotice();
    ASSERT_TRUE(notice);
    // The checked notice is the one for item 4 of 5: 4 * 100 / 5 = 80.
    EXPECT_EQ(notice->text, gbk("正在准备数据：80%")) << "item 4 of 5";
    EXPECT_EQ(notice->kind, 3);
}

TEST_F(SheetJobsTest, LookPinyinSheetWithoutMarksBlanksEveryKnownCharacter) {
    // With empty mark flags every known character gets the grid.
    PrepareLookPinyinSheet(app);
    Expect({{"HanZi0.png", "GRID"}, {"HanZi1.png", "GRID"}, {"HanZi3.png", "GRID"}});
    // 天 is now the known character at position 1, the masked flag, and 春 at position 0 is traced.
    app.MarkFlags = {gbk("春"), std::string(MaskChar)};  // 天 marked; 来 lies past the flags
    PrepareLookPinyinSheet(app);
    Expect({{"HanZi0.png", "GRAY-chun"}, {"HanZi1.png", "GRID"}, {"HanZi3.png", "GRID"}});
}

TEST_F(SheetJobsTest, LookCharacterSheetAndTheAnswers) {
    // A stale HanZi3 is written first, so the expectation shows that it is replaced.
    f.WriteBytes("AppData/temp/png/HanZi3.png", "OLD");
    PrepareLookCharacterSheet(app);
    Expect({{"PinYin0.png", "PYGRID"},
            {"PinYin4.png", "PYGRID"},
            {"HanZi0.png", "GRAY-chun"},
            {"HanZi1.png", "BOOKGRAY-tian"},
            {"HanZi3.png", "BLANK"}});  // no image and no font to draw it: a blank, never a broken image
    EXPECT_EQ(app.Notices().TakeNotice()->text, gbk("正在准备数据：80%"));
    PrepareLookCharacterAnswer(app);
    Expect({{"PinYin0.png", "PNG-chun"}, {"PinYin2.png", "BLANK"}, {"PinYin3.png", "SHOW-lai"}});
    PrepareLookPinyinAnswer(app);
    Expect({{"HanZi0.png", "DARK-chun"}, {"HanZi1.png", "BLANK"}, {"HanZi4.png", "BLANK"}});
    // The answer jobs ran after the last notice was taken, so none is waiting.
    EXPECT_FALSE(app.Notices().TakeNotice()) << "answer jobs post no progress";
}

TEST(PreparationProgress, PercentsAndTheTopShownAsHundred) {
    EXPECT_EQ(OnePassPercent(49, 50), 98);
    EXPECT_EQ(ThreePassPercent(1, 2, 4), 50);  // (4 + 2) * 100 / 12
    // (2 * 4 + 3) * 100 / 12 = 1100 / 12, which truncates to 91.
    EXPECT_EQ(ThreePassPercent(2, 3, 4), 91);
    FixtureFolder f;
    CKadoHanZiApp app(f.Path());
    // 97 passes through unchanged; 98 shows as 100.
    for (auto [percent, text] : {std::pair{97, "正在准备数据：97%"}, {98, "正在准备数据：100%"}}) {
        PostPreparationProgress(app, percent);
        EXPECT_EQ(app.Notices().TakeNotice()->text, gbk(text));
    }
}

}  // namespace
}  // namespace szt
