#pragma once
/// A program folder with stroke movies and stroke names, a headless platform and a main frame
/// with the study module installed: 三 (3 strokes), 口 (names only), 乙 (movie only), 坏 (a
/// damaged movie) and 龘 (30 names).
#include <gtest/gtest.h>

#include "app/CKadoHanZiApp.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"
#include "study/StudyModule.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"
#include "testing/StrokeMovieText.h"

namespace szt {

inline const char* const kBlankMovie =
    "SZT-STROKE-MOVIE 1\nsize 1024\nbrush 200\nclip 1001 grid\nclip 1003 shadow\nstrokes 0\nend\n";

class StudyFixture : public ::testing::Test {
protected:
    StudyFixture() {
        f.WriteBytes("AppData/Common/Blank.swf", kBlankMovie);
        f.WriteBlobStore("AppData/Common/SWF.data", {{"三", StrokeMovieText(3)},
                                                     {"乙", StrokeMovieText(1)},
                                                     {"坏", StrokeMovieText(3).substr(0, 300)},
                                                     {"龘", StrokeMovieText(30)}});
        std::string many;
        for (int i = 0; i < 30; ++i) many += "横 ";
        f.WriteLines("AppData/Common/HanZiBiHuaName.data",
                     {"三", "横  横    横", "口", "竖 横折 横", "坏", "提 横 竖 横 撇 竖 点", "龘", many});
    }
    void Install() {
        RegisterStudyModule(frame);
        frame.Start();
    }

    FixtureFolder f = FixtureFolder::Standard();
    HeadlessPlatform platform;
    CKadoHanZiApp app{f.Path()};
    CMainFrame frame{app, platform.Services()};
};

}  // namespace szt
