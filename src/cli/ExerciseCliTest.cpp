// recognize-stroke and exercise on a fixture folder.
#include <gtest/gtest.h>

#include "cli/CliTestRun.h"
#include "testing/StrokeMovieText.h"

namespace szt {
namespace {

// The first call passes the points as separate arguments. The second reads them from standard
// input with --code, where spaces, line breaks and semicolons all separate points, and prints the
// direction code before the name. A square path parses but matches no stroke, so it gives status
// 1. A single argument "10;10" or empty input is malformed and gives status 2.
TEST(ExerciseCli, RecognizeStrokeNamesThePoints) {
    FixtureFolder f = FixtureFolder::Standard();
    auto r = Cli(f, {"recognize-stroke", "10,10", "15,10", "20,10", "25,10", "30,10", "35,10", "40,10", "80,10"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "横\n");
    r = Cli(f, {"recognize-stroke", "--code"}, "10,10 10,15\n10,20;10,25 10,30 10,35 10,80\n");
    EXPECT_EQ(r.out, "2000000000\n竖\n");
    r = Cli(f, {"recognize-stroke"}, "10,10 60,10 60,60 10,60 10,20");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("no stroke has the directions 0000000000"), std::string::npos) << r.err;
    EXPECT_EQ(Cli(f, {"recognize-stroke", "10;10"}).status, 2);
    EXPECT_EQ(Cli(f, {"recognize-stroke"}, "").status, 2);
}

// Each character has three strokes in the movie store, and each answer is a direction code. The
// seven answers include one that is rejected as 竖, which leaves 6 right and 1 wrong. The rate 6/7
// is 85.7, and it prints as 85%, so the percentage is cut off rather than rounded.
TEST(ExerciseCli, AWholeCharacterExerciseAnsweredByCodes) {
    FixtureFolder f = FixtureFolder::Standard();
    f.WriteLines("AppData/Common/HanZiBiHuaName.data", {"三", "横 横 横", "口", "竖 横折 横"});
    f.WriteBlobStore("AppData/Common/SWF.data", {{"三", StrokeMovieText(3)}, {"口", StrokeMovieText(3)}});
    auto r = Cli(f, {"exercise", "整字", "三口", "89", "89", "89", "85", "896", "85", "89"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "第1个/共2个 三\n第2个/共2个 口\n正确：6次，错误：1次。正确率：85%。\n");
    EXPECT_NE(r.err.find("您写的笔画是:竖。写错了，请重写。"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("您已经完成测试。"), std::string::npos) << r.err;
    // An unknown mode (听写) and a non-numeric answer are usage errors with status 2. An empty
    // character string runs but has nothing to score, so it gives status 1.
    EXPECT_EQ(Cli(f, {"exercise", "听写", "三"}).status, 2);
    EXPECT_EQ(Cli(f, {"exercise", "整字", "三", "x1"}).status, 2);
    EXPECT_EQ(Cli(f, {"exercise", "整字", "", "89"}).status, 1) << "no characters: no score";
}

}  // namespace
}  // namespace szt
