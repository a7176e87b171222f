/*
 * Tests ReadPlacedMarkup on documents built the way the writer builds them. One document has two
 * pages covering every item kind; a table of others must each be refused with a given reason.
 */
#include "PlacedMarkup.h"

#include <gtest/gtest.h>

namespace szt::native {
namespace {

// Wraps a body in the GBK-declared head. The style follows "<style>\n", the newline the reader
// expects before the block, so passing any other style makes the style check fail.
std::string Page(const std::string& body, const std::string& style = kPlacedPageStyle) {
    return "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\"/>\n<style>\n" + style +
           "</style>\n</head>\n<body>\n" + body + "</body>\n</html>\n";
}

// A bold, centred, coloured line whose text holds GBK bytes and all three entities, so a single
// item exercises both conversion and decoding.
const std::string kText =
    "<div class=\"t b\" style=\"left:0px;top:0px;width:996px;height:64px;font-size:40px;line-height:64px;"
    "text-align:center;color:#006600\">\xB4\xBA &lt;1&gt; &amp;</div>\n";
const std::string kImage = "<img src=\"png/0-TestQst-HZ0.png\" style=\"left:40px;top:140px;width:72px;height:72px\"/>\n";
// The uppercase hex digits check that Colour accepts either case.
const std::string kBox = "<div style=\"left:0px;top:80px;width:996px;height:44px;background:#EEEEEE\"></div>\n";

TEST(PlacedMarkup, ReadsTextsPicturesAndBoxesPageByPage) {
    const PlacedReading r = ReadPlacedMarkup(Page("<div class=\"page\">\n" + kText + kImage + "</div>\n<div class=\"page\">\n" +
                                                  kBox + "</div>\n"));
    ASSERT_TRUE(r.markup) << r.refusal;
    ASSERT_EQ(r.markup->pages.size(), 2u);
    ASSERT_EQ(r.markup->pages[0].size(), 2u);
    const PlacedItem& text = r.markup->pages[0][0];
    EXPECT_EQ(text.kind, PlacedItem::Kind::Text);
    EXPECT_EQ(text.text, "春 <1> &") << "GBK read as the page declares, entities decoded";
    EXPECT_EQ(text.fontSize, 40);
    EXPECT_TRUE(text.centred);
    EXPECT_TRUE(text.bold);
    EXPECT_EQ(text.colour, 0x006600u);
    EXPECT_EQ(text.box.width, 996);
    const PlacedItem& image = r.markup->pages[0][1];
    EXPECT_EQ(image.kind, PlacedItem::Kind::Image);
    EXPECT_EQ(image.source, "png/0-TestQst-HZ0.png");
    EXPECT_EQ(image.box.x, 40);
    EXPECT_EQ(image.box.y, 140);
    const PlacedItem& box = r.markup->pages[1][0];
    EXPECT_EQ(box.kind, PlacedItem::Kind::Box);
    EXPECT_EQ(box.colour, 0xEEEEEEu);
}

TEST(PlacedMarkup, RefusesWhatItDoesNotKnow) {
    const struct {
        std::string page;
        const char* refusal;
    } cases[] = {
        {Page("<div class=\"page\">\n" + kImage + "</div>\n", "body { margin: 1px; }\n"), "a style block other"},
        {Page(""), "a placed page without pages"},
        {Page("<div class=\"page\">\n<p>text</p>\n</div>\n"), "an element a placed page does not have"},
        {Page("<div class=\"page\">\n<img src=\"png/a.png\" style=\"left:900px;top:0px;width:200px;height:10px\"/>\n</div>\n"),
         "an element off the sheet"},
        {Page("<div class=\"page\">\n<img src=\"/etc/a.png\" style=\"left:0px;top:0px;width:20px;height:10px\"/>\n</div>\n"),
         "a picture source that is not a plain relative path"},
        {Page("<div class=\"page\">\n<div style=\"left:0px;top:0px;width:20px;height:10px;background:red\"></div>\n</div>\n"),
         "a box without its colour"},
        {Page("<div class=\"page\">\n<div class=\"t\" style=\"left:0px;top:0px;width:20px;height:10px;font-size:8px;"
              "line-height:10px;text-align:left\">a<b>b</b></div>\n</div>\n"),
         "markup inside a text"},
        {Page("<div class=\"page\">\n<div class=\"t\" style=\"left:0px;top:0px;width:20px;height:10px;font-size:8px;"
              "line-height:12px;text-align:left\">a</div>\n</div>\n"),
         "a text of another style"},
        {Page("<div class=\"page\">\n<img src=\"png/a.png\" style=\"left:0px;top:0px;width:20px;height:10px;zoom:2\"/>\n</div>\n"),
         "a declaration a placed page does not use: zoom"},
        {Page("<div class=\"page\">\n" + kBox + "</div>\n<script>x</script>\n"), "content after the pages"},
    };
    // rfind(prefix, 0) == 0 checks only that the refusal starts with the expected words, so
    // reasons with details appended, such as a declaration's name, still match.
    for (const auto& c : cases) {
        const PlacedReading r = ReadPlacedMarkup(c.page);
        EXPECT_FALSE(r.markup) << c.refusal;
        EXPECT_EQ(r.refusal.rfind(c.refusal, 0), 0u) << r.refusal;
    }
}

}  // namespace
}  // namespace szt::native
