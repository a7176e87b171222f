/*
 * Checks that a click names the line under the mouse, counted from 0, and that a click below the
 * last line names the line count.
 */
#include "shell/LineStatus.h"

#include <gtest/gtest.h>

#include "app/CKadoHanZiApp.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

TEST(LineStatusTest, ClickNamesTheLineUnderTheMouseOrTheCountBelowTheLast) {
    FixtureFolder f = FixtureFolder::Standard();
    CKadoHanZiApp app(f.Path());
    OnLessonTextBoxClick(app, 0, 3);
    EXPECT_EQ(app.Notices().TakeStatusText(), gbk("第0行/共3行"));
    OnLessonTextBoxClick(app, 2, 3);
    EXPECT_EQ(app.Notices().TakeStatusText(), gbk("第2行/共3行"));
    // A null line stands for a click below the last line, and the count 3 is reported in its
    // place.
    OnLessonTextBoxClick(app, std::nullopt, 3);
    EXPECT_EQ(app.Notices().TakeStatusText(), gbk("第3行/共3行"));
}

}  // namespace
}  // namespace szt
