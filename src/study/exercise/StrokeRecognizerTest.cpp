/*
 * Checks stroke recognition end to end: corner lists are drawn into samples, the samples become
 * movements, the movements a ten-digit direction code, and the code a stroke name. Each drawn case
 * is checked on its name and, where a code is given, on its code as well. Further tests pin down
 * the four-movement rule, the direction classes, the sample cap, and the typed-code and
 * same-stroke tables.
 */
#include "study/exercise/StrokeRecognizer.h"

#include <gtest/gtest.h>

#include "study/exercise/StrokeCodes.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

/// The samples of a mouse drawn through `corners` at `step` pixels per 10 ms tick.
std::vector<StrokeSample> Drawn(std::vector<StrokeSample> corners, int step = 5) {
    // Interpolation is in integers. From (50,100) to (250,104) at step 5 gives n = 40, with x
    // rising by 5 each time and y by 0 or 1, so every movement stays rightwards.
    std::vector<StrokeSample> s{corners.front()};
    for (size_t i = 1; i < corners.size(); ++i) {
        const StrokeSample a = corners[i - 1], b = corners[i];
        const int dx = b.x - a.x, dy = b.y - a.y;
        // max(1, …) keeps a repeated corner, or one closer than a step, as a single sample instead
        // of dividing by zero.
        const int n = std::max(1, std::max(std::abs(dx), std::abs(dy)) / step);
        for (int k = 1; k <= n; ++k) s.push_back({a.x + dx * k / n, a.y + dy * k / n});
    }
    return s;
}

TEST(RecognizeStroke, DrawnStrokesGetTheirNames) {
    struct Case {
        const char* what;
        std::vector<StrokeSample> samples;
        const char* name;
        const char* code;
    };
    // Names are given in UTF-8 and turned into GBK before comparing. A null code skips the code
    // check. The upward case gets no dot because it moved up, and no name because its two
    // movements cannot reach the four a direction needs.
    const std::vector<Case> cases = {
        {"横: rightwards", Drawn({{50, 100}, {250, 104}}), "横", "1000000000"},
        {"竖: downwards", Drawn({{100, 20}, {101, 220}}), "竖", "2000000000"},
        {"撇: down to the left", Drawn({{200, 20}, {150, 90}, {60, 180}}), "撇", "5000000000"},
        {"捺: down to the right", Drawn({{60, 20}, {150, 100}, {240, 170}}), "捺", "3000000000"},
        {"横折: right, then down", Drawn({{40, 40}, {200, 40}, {200, 220}}), "横折", "1200000000"},
        {"竖弯钩: down, right, up", Drawn({{60, 20}, {60, 180}, {220, 180}, {222, 140}}), "竖弯钩", "2140000000"},
        {"竖折: down then right", Drawn({{60, 20}, {60, 180}, {220, 182}}), "竖折", "2100000000"},
        {"a dot: a short click", {{100, 100}, {101, 101}, {103, 104}}, "点", nullptr},
        {"a dot: a short slant down", Drawn({{100, 100}, {125, 130}}, 3), "点", nullptr},
        {"too short to hold a direction, and upwards", {{100, 100}, {104, 94}, {108, 88}}, "", "0000000000"},
        {"a loop no table lists", Drawn({{100, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 110}}), "",
         "1204000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecognizeStroke(c.samples), gbk(c.name)) << c.what;
        if (c.code) {
            EXPECT_EQ(StrokeDirectionCode(MovementList(c.samples)), c.code) << c.what;
        }
    }
    // Without samples the name is empty, while a single sample, which has no movement at all,
    // counts as a dot.
    EXPECT_EQ(RecognizeStroke({}), "") << "nothing drawn";
    EXPECT_EQ(RecognizeStroke({{300, 300}}), gbk("点")) << "one point";
}

TEST(RecognizeStroke, ADirectionCountsAfterFourMovementsAndIsNeverRepeated) {
    using M = std::vector<StrokeMovement>;
    const StrokeMovement right{5, 0}, down{0, 5}, left{-5, 0};
    EXPECT_EQ(StrokeDirectionCode(M{right, right, right}), "0000000000") << "three are not enough";
    EXPECT_EQ(StrokeDirectionCode(M{right, right, right, right}), "1000000000");
    // The first four rights give 1. The two downs fall short of four. The five rights after them
    // would give 1 again, which never directly follows itself.
    EXPECT_EQ(StrokeDirectionCode(M{right, right, right, right, down, down, right, right, right, right, right}),
              "1000000000")
        << "a wobble of two steps leaves no mark, and rightwards again is not appended twice";
    EXPECT_EQ(StrokeDirectionCode(M{down, down, down, down, right, right, right, right}), "2100000000");
    EXPECT_EQ(StrokeDirectionCode(M{right, right, right, right, left, down, down, down, down}), "1020000000")
        << "straight left right after an acceptance is accepted at once, as a 0";
    // Right 160, back left 100, then down 160: the left run puts a 0 into the code between the 1
    // and the 2.
    EXPECT_EQ(RecognizeStroke(Drawn({{40, 40}, {200, 40}, {100, 40}, {100, 200}})), "")
        << "a code with a 0 in it matches no stroke";
    EXPECT_EQ(DirectionClass(0, 0), 0);
    EXPECT_EQ(DirectionClass(-9, 0), 0);
    // The boundary is strict: dx/|dy| must exceed 3 for class 1, so 6/2 = 3 falls to class 4,
    // while 9/2 = 4.5 stays in class 1.
    EXPECT_EQ(DirectionClass(6, -2), 4) << "6/2 is not above 3";
    EXPECT_EQ(DirectionClass(9, 2), 1) << "9/2 is above 3";
    EXPECT_EQ(DirectionClass(-3, -3), 6);
}

TEST(RecognizeStroke, OversizedStrokesAreCut) {
    std::vector<StrokeSample> huge;
    // Each sample lies 3 pixels from the last, more than one, so each pair makes a movement. Only
    // the first 1000 samples count, and only 199 of their movements are kept, which is still
    // enough to read a rightward code.
    for (int i = 0; i < 100000; ++i) huge.push_back({10 + i * 3, 500});
    EXPECT_EQ(MovementList(huge).size(), kMaxStrokeMovements);
    EXPECT_EQ(RecognizeStroke(huge), gbk("横"));
}

TEST(StrokeCodes, TypedCodesAndTheirLengths) {
    // Typed codes are matched as whole strings: 8, 896 and 895635 name strokes, while 0 and 12
    // name none.
    EXPECT_EQ(StrokeNameOfTypedCode("8"), gbk("点"));
    EXPECT_EQ(StrokeNameOfTypedCode("896"), gbk("横折"));
    EXPECT_EQ(StrokeNameOfTypedCode("895635"), gbk("横撇弯钩"));
    EXPECT_EQ(StrokeNameOfTypedCode("0"), "");
    EXPECT_EQ(StrokeNameOfTypedCode("12"), "");
    EXPECT_EQ(TypedCodeLength(gbk("横折")), 3u);
    // The tests expect 竖弯 to share 横折's length of 3, and a name the table lacks, such as 圈, to
    // give 0.
    EXPECT_EQ(TypedCodeLength(gbk("竖弯")), 3u) << "borrowed from 横折";
    EXPECT_EQ(TypedCodeLength(gbk("横折折折钩")), 6u);
    EXPECT_EQ(TypedCodeLength(gbk("点")), 1u);
    EXPECT_EQ(TypedCodeLength(gbk("圈")), 0u);
}

TEST(StrokeCodes, SameStrokeMakesNamesOfOneStrokeOne) {
    // SameStroke is checked in both argument orders, because it is not symmetric: (捺, 点) holds but
    // (点, 捺) does not.
    EXPECT_TRUE(SameStroke(gbk("横"), gbk("横")));
    EXPECT_FALSE(SameStroke(gbk("横"), gbk("竖")));
    EXPECT_TRUE(SameStroke(gbk("捺"), gbk("点")));
    EXPECT_FALSE(SameStroke(gbk("点"), gbk("捺"))) << "only that way round";
    EXPECT_TRUE(SameStroke(gbk("横撇弯钩"), gbk("横折折折钩")));
    EXPECT_TRUE(SameStroke(gbk("横钩"), gbk("横撇")));
    EXPECT_TRUE(SameStroke(gbk("弯钩"), gbk("竖钩")));
    EXPECT_TRUE(SameStroke(gbk("卧钩"), gbk("斜钩")));
    EXPECT_TRUE(SameStroke(gbk("竖弯"), gbk("竖折")));
    EXPECT_FALSE(SameStroke("", "")) << "an unrecognised stroke answers nothing";
    // ExerciseStrokeName maps 横斜钩 onto 横折弯钩 and passes 横 through unchanged.
    EXPECT_EQ(ExerciseStrokeName(gbk("横斜钩")), gbk("横折弯钩"));
    EXPECT_EQ(ExerciseStrokeName(gbk("横")), gbk("横"));
}

}  // namespace
}  // namespace szt
