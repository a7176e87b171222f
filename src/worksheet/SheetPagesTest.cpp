/*
 * Checks each page builder against HTML written out by hand: head, spacer rows, indexed pinyin and
 * character cells, filler grids and tail, joined in the order the builders emit them. Line builds
 * runs of one character with an optional "#", and Cells joins a range of indexed cells.
 */
#include "worksheet/SheetPages.h"

#include <gtest/gtest.h>

#include "testing/GbkLiteral.h"

namespace szt {
namespace {

// The expected pages are spelled out from the sheet templates here, independently of the
// literals the builders use.
const std::string kHead =
    "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\"/>\n</head>\n<body>\n"
    "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\n";
const std::string kTail = "</table>\n</body>\n</html>\n";

std::string Spacers() {
    std::string s = "<tr>\n";
    for (int i = 0; i < 16; ++i) s += "<td><img src=\".\\Blank.png\" width=56px height=8px /></td>\n";
    return s + "</tr>\n";
}
// The image number in each cell is the item's index in the list, counting "#" items too.
std::string Py(int i) { return "<td><img src=\".\\png\\PinYin" + std::to_string(i) + ".png\" width=56px height=28px /></td>\n"; }
std::string Hz(int i) { return "<td><img src=\".\\png\\HanZi" + std::to_string(i) + ".png\" width=56px height=56px /></td>\n"; }
std::string Small(int i) { return "<td><img src=\".\\png\\HanZi" + std::to_string(i) + ".png\" width=28px height=28px /></td>\n"; }
std::string Fillers(int n) {
    std::string s;
    // The filler cell carries its own " \n" ending, because GroupRow appends it without the
    // newline that Cell adds.
    for (int i = 0; i < n; ++i) s += "<td><img src=\".\\HanZiGrid.png\" width=56px height=56px /></td> \n";
    return s;
}
template <class F>
std::string Cells(F cell, int from, int to) {
    std::string s;
    for (int i = from; i < to; ++i) s += cell(i);
    return s;
}

std::vector<std::string> Line(int n, bool hash) {
    std::vector<std::string> items(static_cast<size_t>(n), gbk("春"));
    if (hash) items.push_back("#");
    return items;
}

TEST(SheetPages, LookPinyinFillsRaggedLinesAndWrapsAfterSixteenCells) {
    // 20 characters and "#": a full group of 16, then 4 cells and 12 filler grids.
    EXPECT_EQ(LookPinyinHtml(Line(20, true)),
              kHead + Spacers() + "<tr>\n" + Cells(Py, 0, 16) + "</tr>\n" + "<tr>\n" + Cells(Hz, 0, 16) + "</tr>\n" +
                  Spacers() + "<tr>\n" + Cells(Py, 16, 20) + "</tr>\n" + "<tr>\n" + Cells(Hz, 16, 20) +
                  Fillers(12) + "</tr>\n" + kTail);
}

TEST(SheetPages, LookPinyinEmptyLinesLastLineAndSpecialItems) {
    // 春 & ， # # 天: the punctuation and the blank get cells, "##" gives a group with empty
    // rows (no fillers at the first position), the last line has no "#" and no closing tag.
    std::vector<std::string> items{gbk("春"), "&", gbk("，"), "#", "#", gbk("天")};
    // The "#" at index 3 is the fourth item, so 17 - 4 = 13 fillers; the next group starts at
    // index 4, another "#", and item 5 keeps its index.
    EXPECT_EQ(LookPinyinHtml(items),
              kHead + Spacers() + "<tr>\n" + Py(0) + Py(1) + Py(2) + "</tr>\n" + "<tr>\n" + Hz(0) + Hz(1) + Hz(2) +
                  Fillers(13) + "</tr>\n" + Spacers() + "<tr>\n</tr>\n<tr>\n</tr>\n" + Spacers() + "<tr>\n" + Py(5) +
                  "<tr>\n" + Hz(5) + kTail);
    // An empty list yields only head and tail, because no group is started.
    EXPECT_EQ(LookPinyinHtml({}), kHead + kTail);
}

TEST(SheetPages, LookCharacterHasNoFillersAndPinyinAnswerNoCharacterRow) {
    std::vector<std::string> items{gbk("春"), gbk("天"), "#", gbk("来")};
    // LookPinyinHtml would add 14 fillers after Hz(1); here the row closes right away.
    EXPECT_EQ(LookCharacterHtml(items), kHead + Spacers() + "<tr>\n" + Py(0) + Py(1) + "</tr>\n" + "<tr>\n" + Hz(0) +
                                            Hz(1) + "</tr>\n" + Spacers() + "<tr>\n" + Py(3) + "<tr>\n" + Hz(3) +
                                            kTail);
    // The spacer row stays for every group even though the character row is dropped.
    EXPECT_EQ(PinyinAnswerHtml(items),
              kHead + Spacers() + "<tr>\n" + Py(0) + Py(1) + "</tr>\n" + Spacers() + "<tr>\n" + Py(3) + kTail);
}

TEST(SheetPages, SixteenCellLineFollowedByHashStartsAnEmptyGroup) {
    // The 16th cell ends the first group, so the "#" at index 16 starts a second group whose rows
    // are empty.
    EXPECT_EQ(LookCharacterHtml(Line(16, true)),
              kHead + Spacers() + "<tr>\n" + Cells(Py, 0, 16) + "</tr>\n" + "<tr>\n" + Cells(Hz, 0, 16) + "</tr>\n" +
                  Spacers() + "<tr>\n</tr>\n<tr>\n</tr>\n" + kTail);
}

TEST(SheetPages, SmallCharactersOneRowPerLine) {
    std::vector<std::string> items = Line(17, true);  // 17 characters, "#"
    items.push_back("#");                             // an empty line
    items.push_back(gbk("天"));
    // Index 16 overflows into its own row, the "#" at 17 closes it, the "#" at 18 makes an empty
    // row, and 天 at 19 is left open.
    EXPECT_EQ(SmallCharacterHtml(items), kHead + "<tr>\n" + Cells(Small, 0, 16) + "</tr>\n" + "<tr>\n" + Small(16) +
                                             "</tr>\n" + "<tr>\n</tr>\n" + "<tr>\n" + Small(19) + kTail);
}

}  // namespace
}  // namespace szt
