/*
 * Checks the ASCII output of the page preparation functions: margin box content, the full style
 * block for an export command line, one band's font, spacing and rule options, where the style
 * lands in a page, the title element and the refusal of UTF-16 pages. Expected strings are spelled
 * out in full, so a change to the order, spacing or escape form of the generated CSS fails here.
 */
#include "PagePreparation.h"

#include <gtest/gtest.h>

#include "testing/GbkLiteral.h"

namespace szt {
namespace {

// Non-ASCII and special characters become a backslash, hex digits and one space, so a following
// hex-like character cannot join the escape. A malformed byte becomes \FFFD, and adjacent
// variables give counters joined by a space.
TEST(PagePreparation, MarginBoxContentTurnsPageVariablesIntoCounters) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"第[page]页/共[topage]页", R"("\7B2C " counter(page) "\9875 /\5171 " counter(pages) "\9875 ")"},
        {"[page]", "counter(page)"},
        {"[topage][page]", "counter(pages) counter(page)"},
        // A bracketed name is printed as it is; only the two variables are replaced.
        {"[Lesson_pages]", R"("[Lesson_pages]")"},
        {"[pages] [topag]", R"("[pages] [topag]")"},
        {"", R"("")"},
        {"a\"b\\c", R"("a\22 b\5C c")"},
        {"tab\there", R"("tab\9 here")"},
        {"\xF0\x9F\x98\x80", R"("\1F600 ")"},
        {"bad\xFFz", R"("bad\FFFD z")"},
    };
    for (const auto& [text, content] : cases) EXPECT_EQ(MarginBoxContent(text), content) << text;
}

// Unequal side and top margins check the order inside `margin`, and the header text's brackets are
// not a page variable. All three footer boxes are filled, but only the header centre.
ConverterOptions ExportOptions() {
    ConverterOptions o;
    o.marginLeftMm = o.marginRightMm = 8;
    o.marginTopMm = o.marginBottomMm = 6;
    o.header.fontSizePt = 10;
    o.footer.fontSizePt = 12;
    o.header.center = "[课文]";
    o.footer.left = "识字帖";
    o.footer.center = "第[page]页/共[topage]页";
    o.footer.right = "shizitie.example";
    return o;
}

// Only the text up to the opening script tag is written out; the rest of the expected value is
// taken from the output itself. `margin` runs top, right, bottom, left (6mm 8mm 6mm 8mm), and the
// empty header left and right get no box.
TEST(PagePreparation, StyleForTheExportCommandLine) {
    EXPECT_EQ(BuildPageStyle(ExportOptions()),
              "<style type=\"text/css\">\n"
              "@page {\n"
              "  size: A4;\n"
              "  margin: 6mm 8mm 6mm 8mm;\n"
              "  @top-center { content: \"[\\8BFE \\6587 ]\"; font-family: sans-serif; font-size: 10pt;"
              " vertical-align: bottom; padding-bottom: 0mm; }\n"
              "  @bottom-left { content: \"\\8BC6 \\5B57 \\5E16 \"; font-family: sans-serif; font-size: 12pt;"
              " vertical-align: top; padding-top: 0mm; }\n"
              "  @bottom-center { content: \"\\7B2C \" counter(page) \"\\9875 /\\5171 \" counter(pages) \"\\9875 \";"
              " font-family: sans-serif; font-size: 12pt; vertical-align: top; padding-top: 0mm; }\n"
              "  @bottom-right { content: \"shizitie.example\"; font-family: sans-serif; font-size: 12pt;"
              " vertical-align: top; padding-top: 0mm; }\n"
              "}\n"
              "html { zoom: 0.75; }\n"
              "body { width: fit-content; margin: 0 auto; }\n"
              "tr, div.sheet-row { break-inside: avoid; }\n"
              "tr:has(img[height=\"8px\"]), tr:has(img[src*=\"PinYin\"]):has(+ tr img[src*=\"HanZi\"])"
              " { break-after: avoid; }\n"
              "</style>\n"
              "<script>\n" +
                  BuildPageStyle(ExportOptions()).substr(BuildPageStyle(ExportOptions()).find("<script>\n") + 9));
    // The script only gathers the lines of a copybook into rows for the rules above.
    const std::string style = BuildPageStyle(ExportOptions());
    EXPECT_NE(style.find("row.className = \"sheet-row\";"), std::string::npos);
    EXPECT_TRUE(std::all_of(style.begin(), style.end(), [](char c) { return c > 0; })) << "ASCII only";
    EXPECT_TRUE(style.ends_with("</script>\n"));
}

// Default options give 10mm margins, and no footer text means no @bottom box. Because `line` is
// set, all three top boxes appear, the empty ones with empty content, so the border spans the
// band.
TEST(PagePreparation, RuleSpansTheBandAndFontAndSpacingAreHonoured) {
    ConverterOptions o;
    o.pageSize = "letter";
    o.header.right = "r";
    o.header.line = true;
    o.header.fontName = "LXGW \"WenKai\"";
    o.header.spacingMm = 2.5;
    std::string style = BuildPageStyle(o);
    EXPECT_NE(style.find("size: letter;"), std::string::npos);
    EXPECT_NE(style.find("margin: 10mm 10mm 10mm 10mm;"), std::string::npos);
    for (const char* box :
         {"@top-left { content: \"\";", "@top-center { content: \"\";", "@top-right { content: \"r\";"}) {
        size_t at = style.find(box);
        ASSERT_NE(at, std::string::npos) << box;
        std::string line = style.substr(at, style.find('\n', at) - at);
        EXPECT_NE(line.find("font-family: \"LXGW \\22 WenKai\\22 \", sans-serif;"), std::string::npos) << line;
        EXPECT_NE(line.find("padding-bottom: 2.5mm; border-bottom: 0.5pt solid black;"), std::string::npos) << line;
    }
    EXPECT_EQ(style.find("@bottom"), std::string::npos);
}

TEST(PagePreparation, StyleIsAsciiWhateverTheTexts) {
    ConverterOptions o = ExportOptions();
    o.header.left = "汉字\xF0\x9F\x98\x80";
    o.footer.fontName = "楷体";
    for (char c : BuildPageStyle(o)) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

// Each case gives the offset the style must land at: before a closing head tag in any letter case,
// even with a space before '>'; else before the body tag, where 7 is the length of "<html>\n";
// else at the start, or after a UTF-8 byte order mark.
TEST(PagePreparation, InjectionKeepsEveryByteOfThePage) {
    const std::string style = "<style>S</style>\n";
    const std::string meta = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\"/>\n";
    const std::string text = gbk("<p>春天来了</p>\n");
    struct Case {
        std::string page;
        size_t at;  // where the style goes
    };
    const std::string head = "<html>\n<head>\n" + meta;
    const std::vector<Case> cases = {
        {head + "</head>\n<body>\n" + text + "</body>\n</html>\n", head.size()},
        {head + "</HEAD >\n<body>\n" + text, head.size()},
        {"<html>\n" + text + "<BODY bgcolor=\"#CFCFCF\">\n" + text, 7 + text.size()},
        {text, 0},
        {"\xEF\xBB\xBF" + text, 3},
        {"", 0},
    };
    for (const Case& c : cases) {
        std::optional<std::string> out = InjectPageStyle(c.page, style);
        ASSERT_TRUE(out);
        EXPECT_EQ(*out, c.page.substr(0, c.at) + style + c.page.substr(c.at)) << c.page;
    }
}

// The tab is dropped rather than escaped, and a meta element named title does not count as a
// title.
TEST(PagePreparation, TitleElementIsAscii) {
    EXPECT_EQ(PageTitleElement("课文_看拼音写汉字"),
              "<title>&#x8BFE;&#x6587;_&#x770B;&#x62FC;&#x97F3;&#x5199;&#x6C49;&#x5B57;</title>\n");
    EXPECT_EQ(PageTitleElement("a<b>&c\td"), "<title>a&#x3C;b&#x3E;&#x26;cd</title>\n");
    EXPECT_TRUE(HasPageTitle("<html><HEAD><Title>x</title>"));
    EXPECT_FALSE(HasPageTitle("<html><head><meta name=\"title\"></head>"));
}

// Explicit lengths keep the NUL bytes after these two byte order marks.
TEST(PagePreparation, RefusesUtf16Pages) {
    EXPECT_FALSE(InjectPageStyle(std::string("\xFF\xFE<\0h\0", 6), "<style></style>"));
    EXPECT_FALSE(InjectPageStyle(std::string("\xFE\xFF\0<\0h", 6), "<style></style>"));
}

}  // namespace
}  // namespace szt
