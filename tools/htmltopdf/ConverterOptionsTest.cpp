/*
 * Checks ParseConverterArguments against the full command line of an export, the defaults, unit
 * conversion, short option names, flags, GBK input, the "--" separator, help, and the exact
 * wording of each rejection.
 */
#include "ConverterOptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace szt {
namespace {

// Header and footer texts keep their brackets verbatim. The Chinese literals are already UTF-8, so
// TextArgument passes them through untouched.
TEST(ConverterOptions, ReadsTheExportCommandLine) {
    ParsedArguments p = ParseConverterArguments(
        {"--page-size", "A4", "--margin-left", "8", "--margin-right", "8", "--margin-top", "6", "--margin-bottom", "6",
         "--header-font-size", "10", "--footer-font-size", "12", "--outline", "--header-center", "[我的课文_汉字字帖]",
         "--footer-left", "识字帖", "--footer-center", "第[page]页/共[topage]页", "--footer-right", "shizitie.example",
         "/p/AppData/temp/HanZiTie.html", "/p/ExportFileFolder/我的课文_汉字字帖.pdf"});
    ASSERT_TRUE(p.options) << p.error;
    const ConverterOptions& o = *p.options;
    EXPECT_EQ(o.pageSize, "A4");
    EXPECT_DOUBLE_EQ(o.marginLeftMm, 8);
    EXPECT_DOUBLE_EQ(o.marginRightMm, 8);
    EXPECT_DOUBLE_EQ(o.marginTopMm, 6);
    EXPECT_DOUBLE_EQ(o.marginBottomMm, 6);
    EXPECT_DOUBLE_EQ(o.header.fontSizePt, 10);
    EXPECT_DOUBLE_EQ(o.footer.fontSizePt, 12);
    EXPECT_TRUE(o.outline);
    EXPECT_EQ(o.header.center, "[我的课文_汉字字帖]");
    // A band text that is never given stays empty.
    EXPECT_EQ(o.header.left, "");
    EXPECT_EQ(o.footer.left, "识字帖");
    EXPECT_EQ(o.footer.center, "第[page]页/共[topage]页");
    EXPECT_EQ(o.footer.right, "shizitie.example");
    EXPECT_EQ(o.input, "/p/AppData/temp/HanZiTie.html");
    EXPECT_EQ(o.output, "/p/ExportFileFolder/我的课文_汉字字帖.pdf");
}

TEST(ConverterOptions, DefaultsWithoutOptions) {
    ParsedArguments p = ParseConverterArguments({"in.html", "out.pdf"});
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_EQ(p.options->pageSize, "A4");
    EXPECT_DOUBLE_EQ(p.options->marginTopMm, 10);
    EXPECT_FALSE(p.options->outline);
    EXPECT_FALSE(p.options->header.HasText());
    EXPECT_FALSE(p.options->footer.line);
}

// One option list, an accessor for the member it should set, and the value expected in millimetres
// or points.
struct ValueCase {
    std::vector<std::string> options;
    std::function<double(const ConverterOptions&)> field;
    double expected;
};

TEST(ConverterOptions, ShortFormsUnitsAndLastValueWins) {
    // Worked conversions: 1cm gives 10, 0.5in gives 12.7, 72pt gives 72 × 25.4 / 72 = 25.4, and
    // 96px gives 96 × 25.4 / 96 = 25.4. In "-T 3 --margin-top 7.5mm" the later option wins. A
    // spacing of 0 is accepted because lengths reject only negatives, unlike font sizes.
    const std::vector<ValueCase> cases = {
        {{"-T", "6"}, [](const ConverterOptions& o) { return o.marginTopMm; }, 6},
        {{"-B", "1cm"}, [](const ConverterOptions& o) { return o.marginBottomMm; }, 10},
        {{"-L", "0.5in"}, [](const ConverterOptions& o) { return o.marginLeftMm; }, 12.7},
        {{"-R", "72pt"}, [](const ConverterOptions& o) { return o.marginRightMm; }, 25.4},
        {{"--margin-top=96px"}, [](const ConverterOptions& o) { return o.marginTopMm; }, 25.4},
        {{"-T", "3", "--margin-top", "7.5mm"}, [](const ConverterOptions& o) { return o.marginTopMm; }, 7.5},
        {{"--header-spacing", "2"}, [](const ConverterOptions& o) { return o.header.spacingMm; }, 2},
        {{"--footer-spacing=0"}, [](const ConverterOptions& o) { return o.footer.spacingMm; }, 0},
        {{"--footer-font-size", "9.5"}, [](const ConverterOptions& o) { return o.footer.fontSizePt; }, 9.5},
    };
    for (const ValueCase& c : cases) {
        std::vector<std::string> args = c.options;
        args.insert(args.end(), {"in.html", "out.pdf"});
        ParsedArguments p = ParseConverterArguments(args);
        ASSERT_TRUE(p.options) << c.options[0] << ": " << p.error;
        // The tolerance covers the floating-point unit factors such as 25.4 / 72.
        EXPECT_NEAR(c.field(*p.options), c.expected, 1e-9) << c.options[0];
    }
}

TEST(ConverterOptions, FlagsNamesAndTexts) {
    // Each negated flag follows its positive form, so the later one wins; -q must parse without
    // effect. The header text is not valid UTF-8 and is expected back converted. After "--", an
    // argument starting with '-' is taken as the input path.
    ParsedArguments p = ParseConverterArguments(
        {"-s", "letter", "--outline", "--no-outline", "--header-line", "--footer-line", "--no-footer-line",
         "--header-font-name", "LXGW WenKai", "-q", "--header-left", "\xB4\xBA\xCC\xEC" /* 春天 in GBK */, "--",
         "-odd name.html", "out.pdf"});
    ASSERT_TRUE(p.options) << p.error;
    // The lower-case table spelling comes back, not an upper-cased name.
    EXPECT_EQ(p.options->pageSize, "letter");
    EXPECT_FALSE(p.options->outline);
    EXPECT_TRUE(p.options->header.line);
    EXPECT_FALSE(p.options->footer.line);
    EXPECT_EQ(p.options->header.fontName, "LXGW WenKai");
    EXPECT_EQ(p.options->header.left, "春天");
    EXPECT_EQ(p.options->input, "-odd name.html");
}

// No paths are given, yet parsing succeeds because help returns before the count check.
TEST(ConverterOptions, HelpNeedsNoPaths) {
    ParsedArguments p = ParseConverterArguments({"--help"});
    ASSERT_TRUE(p.options);
    EXPECT_TRUE(p.options->showHelp);
}

TEST(ConverterOptions, RejectsBadCommandLines) {
    // "-T -5" shows that a value starting with '-' is still consumed and then rejected as
    // negative. A trailing value option with nothing after it needs a value, "5furlongs" has an
    // unknown unit, "0" fails the positive test for font sizes, and a flag given with "=" is
    // refused.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--zoom", "2", "in.html", "out.pdf"}, "unknown option --zoom"},
        {{"-x", "in.html", "out.pdf"}, "unknown option -x"},
        {{"in.html", "out.pdf", "--margin-top"}, "option --margin-top needs a value"},
        {{"-T", "abc", "in.html", "out.pdf"}, "invalid value \"abc\" for option -T"},
        {{"-T", "-5", "in.html", "out.pdf"}, "invalid value \"-5\" for option -T"},
        {{"-T", "5furlongs", "in.html", "out.pdf"}, "invalid value \"5furlongs\" for option -T"},
        {{"--page-size", "A9", "in.html", "out.pdf"}, "invalid value \"A9\" for option --page-size"},
        {{"--header-font-size", "0", "in.html", "out.pdf"}, "invalid value \"0\" for option --header-font-size"},
        {{"--footer-font-size", "12x", "in.html", "out.pdf"}, "invalid value \"12x\" for option --footer-font-size"},
        {{"--outline=yes", "in.html", "out.pdf"}, "option --outline takes no value"},
        {{"in.html"}, "expected an input HTML file and an output PDF file, got 1 path(s)"},
        {{"a.html", "b.html", "out.pdf"}, "expected an input HTML file and an output PDF file, got 3 path(s)"},
        {{}, "expected an input HTML file and an output PDF file, got 0 path(s)"},
    };
    for (const auto& [args, error] : cases) {
        ParsedArguments p = ParseConverterArguments(args);
        // Each failure must leave options empty and give this exact one-line error.
        EXPECT_FALSE(p.options) << error;
        EXPECT_EQ(p.error, error);
    }
}

}  // namespace
}  // namespace szt
