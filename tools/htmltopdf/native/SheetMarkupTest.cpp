/*
 * Feeds whole pages to ReadSheetMarkup. Two accepted pages, one table and one flow, are checked
 * for their shape, and every page in a list of others must come back with no markup and a
 * non-empty reason. The pages are assembled from shared head, table-opening and tail strings, so
 * each case differs only in the part it is about.
 */
#include "SheetMarkup.h"

#include <gtest/gtest.h>

namespace szt::native {
namespace {

// A head the reader accepts: plain html and head, a meta whose http-equiv is Content-Type, and the
// opening body tag.
const std::string kHead =
    "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\"/>\n</head>\n<body>\n";
// The only attribute set a worksheet table may carry.
const std::string kTableOpen = "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\n";
const std::string kTail = "</body>\n</html>\n";

TEST(SheetMarkup, ReadsTheTableOfAWorksheet) {
    // As the look-pinyin sheet writes it: an open last row, a filler cell with its blank.
    const std::string page = kHead + kTableOpen +
                             "<tr>\n<td><img src=\".\\Blank.png\" width=56px height=8px /></td>\n</tr>\n"
                             "<tr>\n<td><img src=\".\\png\\PinYin0.png\" width=56px height=28px /></td>\n</tr>\n"
                             "<tr>\n<td><img src=\".\\png\\HanZi0.png\" width=56px height=56px /></td>\n"
                             "<td><img src=\".\\HanZiGrid.png\" width=56px height=56px /></td> \n"
                             "<tr>\n</tr>\n</table>\n" +
                             kTail;
    SheetReading r = ReadSheetMarkup(page);
    ASSERT_TRUE(r.markup) << r.refusal;
    const auto& rows = std::get<SheetTable>(r.markup->body).rows;
    // Four rows: the blank filler, the pinyin image, the two cells of the row left open, and the
    // empty row made by the last <tr> and its </tr>.
    ASSERT_EQ(rows.size(), 4u);
    // The height text is kept as written, besides its number.
    EXPECT_EQ(rows[0][0].heightAttribute, "8px");
    EXPECT_EQ(rows[1][0].source, ".\\png\\PinYin0.png");
    ASSERT_EQ(rows[2].size(), 2u);
    EXPECT_EQ(rows[2][1].width, 56);
    EXPECT_EQ(rows[2][1].height, 56);
    EXPECT_TRUE(rows[3].empty());
}

TEST(SheetMarkup, ReadsTheLinesOfACopybook) {
    const std::string page = kHead + "<img src=\".\\png\\PinYin0.png\" width=56px height=28px />\n<br>\n" +
                             "<img src=\".\\png\\HanZi0.png\" width=56px height=56px />\n"
                             "<img src=\".\\HanZiGrid.png\" width=56px height=56px />\n<br>\n<br>\n" +
                             kTail;
    SheetReading r = ReadSheetMarkup(page);
    ASSERT_TRUE(r.markup) << r.refusal;
    const SheetFlow& flow = std::get<SheetFlow>(r.markup->body);
    // Tracing the page: img then br closes line one; two imgs then br close line two; the final br
    // opens and closes an empty third line.
    ASSERT_EQ(flow.lines.size(), 3u);
    EXPECT_EQ(flow.lines[0].size(), 1u);
    EXPECT_EQ(flow.lines[1].size(), 2u);
    EXPECT_TRUE(flow.lines[2].empty());  // the blank line of a lone <br>
}

// Each case breaks one rule of the reader: text or a tag it does not know, markup it cannot read,
// an image attribute set or source it refuses, a table or cell of the wrong shape, or a page that
// ends early.
TEST(SheetMarkup, DeclinesEverythingElse) {
    const std::string img = "<img src=\"a.png\" width=56px height=56px />\n";
    const struct {
        const char* name;
        std::string page;
    } cases[] = {
        {"text", kHead + "<p>春天</p>\n" + kTail},
        {"bare text", kHead + "abc\n" + img + kTail},
        {"a doctype changes the layout", "<!DOCTYPE html>\n" + kHead + img + kTail},
        {"a style", "<html>\n<head>\n<style>img{width:9px}</style>\n</head>\n<body>\n" + img + kTail},
        {"a script", kHead + "<script>document.write(1)</script>\n" + kTail},
        {"an image without a height", kHead + "<img src=\"a.png\" width=56px />\n" + kTail},
        {"a size in another unit", kHead + "<img src=\"a.png\" width=5em height=56px />\n" + kTail},
        {"an image with a style", kHead + "<img src=\"a.png\" width=56 height=56 style=\"x\" />\n" + kTail},
        {"an absolute source", kHead + "<img src=\"/etc/a.png\" width=56px height=56px />\n" + kTail},
        {"a remote source", kHead + "<img src=\"http://x/a.png\" width=56px height=56px />\n" + kTail},
        {"a source leaving ASCII", kHead + "<img src=\"\xB4\xBA.png\" width=56px height=56px />\n" + kTail},
        {"a table with a border", kHead + "<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\">\n</table>\n" + kTail},
        {"two images in a cell", kHead + kTableOpen + "<tr><td>" + img + img + "</td></tr></table>\n" + kTail},
        {"a cell outside a row", kHead + kTableOpen + "<td>" + img + "</td></table>\n" + kTail},
        {"images beside a table", kHead + img + kTableOpen + "</table>\n" + kTail},
        {"attributes on the body", "<html><head></head><body bgcolor=\"red\">\n" + img + kTail},
        {"an unfinished page", kHead + img},
        {"an unterminated tag", kHead + "<img src=\"a.png\" width=56px height=56px"},
    };
    // SCOPED_TRACE names the case in any failure message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SheetReading r = ReadSheetMarkup(c.page);
        // Both must hold: no markup, and a reason for it.
        EXPECT_FALSE(r.markup.has_value());
        EXPECT_FALSE(r.refusal.empty());
    }
}

}  // namespace
}  // namespace szt::native
