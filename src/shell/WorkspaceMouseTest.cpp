/*
 * Checks both mouse handlers on a headless text box holding GBK text: a lesson selection is
 * appended to the marked items, and a marked item is highlighted at each occurrence in the lesson.
 */
#include "shell/WorkspaceMouse.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessTextBox.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

TEST(WorkspaceMouseTest, LessonSelectionBecomesAMarkedItem) {
    HeadlessTextBox marks;
    marks.SetText(gbk("春天\n"));
    EXPECT_FALSE(OnLessonTextMouseUp("", marks));
    EXPECT_TRUE(OnLessonTextMouseUp(gbk("小草"), marks));
    EXPECT_EQ(marks.GetText(), gbk("春天\n小草\n"));
}

TEST(WorkspaceMouseTest, MarkedItemIsHighlightedEverywhereInTheLesson) {
    HeadlessTextBox lesson;
    lesson.SetText(gbk("春风吹，春风暖。"));
    EXPECT_TRUE(OnMarkedItemsMouseUp(gbk("春风"), lesson));
    ASSERT_EQ(lesson.Highlights().size(), 2u);
    // Each GBK character takes two bytes, so the second 春风 starts after 春风吹， at byte 8 and spans 4
    // bytes.
    EXPECT_EQ(lesson.Highlights()[1].start, 8u);
    EXPECT_EQ(lesson.Highlights()[1].length, 4u);
    EXPECT_EQ(lesson.Highlights()[1].rgb, 0xFF9912u);
    EXPECT_FALSE(OnMarkedItemsMouseUp(gbk("春风\n"), lesson)) << "a line break is not an item";
    EXPECT_EQ(lesson.Highlights().size(), 2u);
}

}  // namespace
}  // namespace szt
