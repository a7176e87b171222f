#include "library/WordManagementLayout.h"

#include <gtest/gtest.h>

namespace szt {
namespace {

TEST(WordManagementLayoutTest, ListMoviesLineAndPageShareThePane) {
    const WordManagementLayout l = LayOutWordManagement(1000, 700);
    EXPECT_EQ(l.list, (PaneRect{0, 0, 160, 580}));
    EXPECT_EQ(l.strokeMovie, (PaneRect{160, 0, 290, 290}));
    EXPECT_EQ(l.componentMovie, (PaneRect{160, 290, 290, 290}));
    EXPECT_EQ(l.information, (PaneRect{0, 580, 450, 120}));
    EXPECT_EQ(l.browser, (PaneRect{450, 0, 550, 700}));
    // A pane smaller than its fixed parts gets empty controls, not negative ones.
    const WordManagementLayout tiny = LayOutWordManagement(100, 50);
    EXPECT_EQ(tiny.list.height, 0);
    EXPECT_EQ(tiny.strokeMovie.width, 0);
    EXPECT_EQ(tiny.browser.width, 0);
}

}  // namespace
}  // namespace szt
