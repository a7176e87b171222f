/*
 * Checks that PrintGeometryFor accepts only the export's own options. It also checks the PlanSheet
 * positions for tables and flowing lines against numbers measured on the browser's PDFs. The cases
 * cover page breaks that keep spacer, pinyin and character rows together, wrapping of long lines,
 * and the layouts the planner refuses. Every expected value is a CSS pixel count times 0.75 pt.
 */
#include "SheetLayout.h"

#include <gtest/gtest.h>

namespace szt::native {
namespace {

ConverterOptions ExportOptions() {
    ConverterOptions o;
    o.pageSize = "A4";
    o.marginTopMm = o.marginBottomMm = 6;
    o.marginLeftMm = o.marginRightMm = 8;
    o.header.fontSizePt = 10;
    o.footer.fontSizePt = 12;
    return o;
}

SheetImage Image(const std::string& source, int width, int height) {
    // The height attribute is derived from the height, so an 8-high image carries "8px" and counts
    // as a spacer.
    return SheetImage{source, width, height, std::to_string(height) + "px"};
}

// Each change (a left margin of 10, A5 paper, a footer of 11 pt, a header line) is enough by
// itself to lose the geometry.
TEST(SheetLayout, OnlyTheExportsOwnOptionsHaveAGeometry) {
    EXPECT_TRUE(PrintGeometryFor(ExportOptions()));
    ConverterOptions o = ExportOptions();
    o.marginLeftMm = 10;
    EXPECT_FALSE(PrintGeometryFor(o));
    o = ExportOptions();
    o.pageSize = "A5";
    EXPECT_FALSE(PrintGeometryFor(o));
    o = ExportOptions();
    o.footer.fontSizePt = 11;
    EXPECT_FALSE(PrintGeometryFor(o));
    o = ExportOptions();
    o.header.line = true;
    EXPECT_FALSE(PrintGeometryFor(o));
}

// Positions as the browser gives them for the same page (measured on its PDFs).
TEST(SheetLayout, TableCellsSitWhereTheBrowserPutsThem) {
    SheetTable table;
    // Cells 56 wide scale to 56*48/64 = 42 px; 16 of them are 672 px, centred in 750 px:
    // (750-672)/2 = 39, plus the content's 23, gives 62 px = 46.5 pt.
    table.rows.push_back(std::vector<SheetImage>(16, Image(".\\Blank.png", 56, 8)));
    // Only 4 cells in this row; they take the first 4 columns set by the row above.
    table.rows.push_back(std::vector<SheetImage>(4, Image(".\\png\\PinYin0.png", 56, 28)));
    table.rows.push_back(std::vector<SheetImage>(16, Image(".\\png\\HanZi0.png", 56, 56)));
    SheetPlanning p = PlanSheet(SheetMarkup{table, ""}, *PrintGeometryFor(ExportOptions()));
    ASSERT_TRUE(p.plan) << p.refusal;
    ASSERT_EQ(p.plan->pages.size(), 1u);
    ASSERT_EQ(p.plan->sources.size(), 3u);  // each image once
    const auto& placed = p.plan->pages[0];
    ASSERT_EQ(placed.size(), 36u);
    EXPECT_DOUBLE_EQ(placed[0].x, 46.5);
    EXPECT_DOUBLE_EQ(placed[0].y, 12.75);
    EXPECT_DOUBLE_EQ(placed[0].width, 31.5);
    EXPECT_DOUBLE_EQ(placed[0].height, 4.5);
    EXPECT_DOUBLE_EQ(placed[1].x, 78.0);
    // The spacer is 8*48/64 = 6 px high, so the row starts at 17+6 = 23 px.
    EXPECT_DOUBLE_EQ(placed[16].y, 17.25);  // the pinyin row under the spacer
    // The pinyin row is 21 px, so the characters start at 44 px = 33 pt.
    EXPECT_DOUBLE_EQ(placed[20].y, 33.0);   // the characters under the pinyin
    EXPECT_DOUBLE_EQ(placed[20].height, 31.5);
}

TEST(SheetLayout, ASpacerAndAPinyinRowGoToTheNextPageWithTheirCharacters) {
    SheetTable table;
    for (int group = 0; group < 40; ++group) {
        table.rows.push_back(std::vector<SheetImage>(16, Image(".\\Blank.png", 56, 8)));
        table.rows.push_back(std::vector<SheetImage>(16, Image(".\\png\\PinYin0.png", 56, 28)));
        table.rows.push_back(std::vector<SheetImage>(16, Image(".\\png\\HanZi0.png", 56, 56)));
    }
    // Each spacer row keeps with the pinyin row, and each pinyin row keeps with its characters, so
    // a group is reserved as one block.
    SheetPlanning p = PlanSheet(SheetMarkup{table, ""}, *PrintGeometryFor(ExportOptions()));
    ASSERT_TRUE(p.plan) << p.refusal;
    // A group is 69 px; 15 fit in the 1088.5 px of a page.
    ASSERT_EQ(p.plan->pages.size(), 3u);
    for (const auto& page : p.plan->pages) {
        EXPECT_EQ(page.size() % 48, 0u);
        EXPECT_DOUBLE_EQ(page.front().y, 12.75);
        EXPECT_DOUBLE_EQ(page.back().height, 31.5) << "a page ends with a row of characters";
    }
    EXPECT_EQ(p.plan->pages[0].size(), 15u * 48);
}

TEST(SheetLayout, CopybookLinesAreCentredSpacedAndKeptWithTheirPinyin) {
    SheetFlow flow;
    flow.lines.push_back(std::vector<SheetImage>(3, Image(".\\png\\PinYin0.png", 56, 28)));
    flow.lines.push_back(std::vector<SheetImage>(15, Image(".\\png\\HanZi0.png", 56, 56)));
    flow.lines.push_back({});
    flow.lines.push_back(std::vector<SheetImage>(3, Image(".\\png\\HanZi0.png", 56, 56)));
    flow.endsWithBreak = {true, true, true, true};
    SheetPlanning p = PlanSheet(SheetMarkup{flow, ""}, *PrintGeometryFor(ExportOptions()));
    ASSERT_TRUE(p.plan) << p.refusal;
    const auto& placed = p.plan->pages[0];
    ASSERT_EQ(placed.size(), 21u);
    // In CSS pixels of 0.75 pt: a blank of 244/64 px between images, the widest line centred.
    const double px = 0.75;
    // The widest line is 15 characters: 15*2688 + 14*244 = 43736 units, so left = (48000-43736)/2
    // = 2132 units, which truncates to 33 px, plus 23.
    EXPECT_DOUBLE_EQ(placed[0].x, 56 * px);
    // Each later image is 2688+244 units further on, truncated to whole pixels: 5064/64 gives 79,
    // plus 23 is 102.
    EXPECT_DOUBLE_EQ(placed[1].x, 102 * px);
    EXPECT_DOUBLE_EQ(placed[2].x, 147 * px);
    EXPECT_DOUBLE_EQ(placed[17].x, 697 * px);
    EXPECT_DOUBLE_EQ(placed[0].y, 17 * px);
    // The pinyin line's baseline is at its 21 px image height, and 3 px of strut descent below it
    // make 24.
    EXPECT_DOUBLE_EQ(placed[3].y, 41 * px);   // a 21 px image line is 24 px high
    // The pinyin line (24) plus the character line (42+3) plus the empty line (11+3) give 83 px
    // below the top at 17.
    EXPECT_DOUBLE_EQ(placed[18].y, 100 * px); // 45 px for the characters, 14 px for the empty line
}

TEST(SheetLayout, ALineTooLongForThePageWrapsAndTheSheetFillsTheWidth) {
    SheetFlow flow;
    flow.lines.push_back(std::vector<SheetImage>(90, Image(".\\png\\HanZi0000.png", 56, 56)));
    flow.endsWithBreak = {true};
    SheetPlanning p = PlanSheet(SheetMarkup{flow, ""}, *PrintGeometryFor(ExportOptions()));
    ASSERT_TRUE(p.plan) << p.refusal;
    const auto& placed = p.plan->pages[0];
    ASSERT_EQ(placed.size(), 90u);
    // The unwrapped width is wider than the page, so Left clamps it and the sheet starts at offset
    // 0.
    EXPECT_DOUBLE_EQ(placed[0].x, 23 * 0.75);  // the content's left edge
    // 2688 + 15*2932 = 46668 fits in 48000 units, and a 17th image would reach 49600.
    EXPECT_DOUBLE_EQ(placed[16].x, placed[0].x) << "16 images to a line";
    EXPECT_DOUBLE_EQ(placed[16].y, placed[0].y + 45 * 0.75);
}

TEST(SheetLayout, DeclinesWhatTheBrowserWouldLayOutOtherwise) {
    const PrintGeometry g = *PrintGeometryFor(ExportOptions());
    SheetTable mixedHeights;
    // Mixed heights within one row.
    mixedHeights.rows.push_back({Image("a.png", 56, 56), Image("b.png", 56, 28)});
    EXPECT_FALSE(PlanSheet(SheetMarkup{mixedHeights, ""}, g).plan);
    SheetTable mixedWidths;
    mixedWidths.rows.push_back({Image("a.png", 56, 56)});
    // The first column is 56 wide in one row and 28 in the next.
    mixedWidths.rows.push_back({Image("a.png", 28, 28)});
    EXPECT_FALSE(PlanSheet(SheetMarkup{mixedWidths, ""}, g).plan);
    SheetTable wide;
    // 20*42 = 840 px is more than the 750 px content width.
    wide.rows.push_back(std::vector<SheetImage>(20, Image("a.png", 56, 56)));
    EXPECT_FALSE(PlanSheet(SheetMarkup{wide, ""}, g).plan);
    SheetFlow between;
    // 57*48 = 2736 units, which is not a multiple of 64.
    between.lines.push_back({Image("a.png", 57, 57)});
    between.endsWithBreak = {true};
    EXPECT_FALSE(PlanSheet(SheetMarkup{between, ""}, g).plan);
    SheetFlow tall;
    // 1500*48/64 = 1125 px, plus the strut descent, is more than the 1088 px page.
    tall.lines.push_back({Image("a.png", 56, 1500)});
    tall.endsWithBreak = {true};
    EXPECT_FALSE(PlanSheet(SheetMarkup{tall, ""}, g).plan);
}

}  // namespace
}  // namespace szt::native
