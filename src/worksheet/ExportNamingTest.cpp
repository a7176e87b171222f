/*
 * Tests export naming: titles turned into safe names with a suffix, and free PDF paths when names
 * are taken, alone and as a sheet-and-answer pair. It also checks the progress text's switch from
 * kilobytes to megabytes and the converter's argument list. Paths are checked in a FixtureFolder
 * whose PathTable puts the export folder inside it.
 */
#include "worksheet/ExportNaming.h"

#include <gtest/gtest.h>

#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"
#include "text/Encoding.h"
#include "worksheet/PdfConverter.h"

namespace szt {
namespace {

const std::vector<std::string> kMarks{gbk("，"), gbk("。"), gbk("！"), gbk("？")};

// A fixed local time built with mktime. tm_isdst -1 lets mktime settle daylight saving, so
// Timestamp gives back the fourteen digits every test expects.
std::time_t Noon() {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 4;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

TEST(ExportNaming, TitlesBecomeSafeFileNames) {
    struct Case {
        const char* title;
        const char* name;
    } cases[] = {
        {"春天", "春天_看拼音写汉字"},
        {"  春天来了！ ", "春天来了__看拼音写汉字"},  // trimmed; "！" → "_", then the suffix's own "_"
        {"春天，来了。", "春天_来了__看拼音写汉字"},
        {"a  b　　c", "a_b_c_看拼音写汉字"},           // runs of underscores shrink
        {"a     b", "a__b_看拼音写汉字"},              // five shrink to two: the rule only halves twice
        {"../../etc/passwd", ".._.._etc_passwd_看拼音写汉字"},
        {"a\\b\tc\x01", "a_b_c__看拼音写汉字"},
        {"", "20260304090507_看拼音写汉字"},
        {" \n ", "20260304090507_看拼音写汉字"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GbkToUtf8(BuildExportName(gbk(c.title), gbk("_看拼音写汉字"), kMarks, Noon())), c.name) << c.title;
    // 乗 has the trail byte 0x5C in GBK ("\"); it is a character, not a separator.
    const std::string withTrail = "\x81\x5C";
    EXPECT_EQ(SanitizeFileName(withTrail, kMarks), withTrail);
}

TEST(ExportNaming, ASecondExportOfTheSameTitleGetsTheTimeBeforeTheExtension) {
    FixtureFolder f;
    PathTable paths(f.Path());
    const std::string first = ExportPdfPath(paths, gbk("春天_汉字字帖"), Noon(), false);
    EXPECT_EQ(first, f.Path() + "ExportFileFolder/春天_汉字字帖.pdf");
    // Four bytes are written, which GetFileSize64 reports below.
    f.WriteBytes("ExportFileFolder/春天_汉字字帖.pdf", "%PDF");
    EXPECT_EQ(ExportPdfPath(paths, gbk("春天_汉字字帖"), Noon(), false),
              f.Path() + "ExportFileFolder/春天_汉字字帖20260304090507.pdf");
    EXPECT_EQ(AnswerPdfPath(first), f.Path() + "ExportFileFolder/春天_汉字字帖_参考答案.pdf");
    EXPECT_EQ(SectionName(first), "春天_汉字字帖");
    // Backslashes count as separators, and only the last "." ends the section name.
    EXPECT_EQ(SectionName("C:\\a\\b.c.pdf"), "b.c");
    EXPECT_EQ(GetFileSize64(first), 4u);
    EXPECT_EQ(GetFileSize64(first + ".missing"), 0u);
}

TEST(ExportNaming, ASheetAndItsAnswerSheetAreNamedAsAPair) {
    FixtureFolder f;
    PathTable paths(f.Path());
    const std::string folder = f.Path() + "ExportFileFolder/";
    const std::string name = gbk("同名_看拼音写汉字");
    EXPECT_EQ(ExportPdfPath(paths, name, Noon(), true), folder + "同名_看拼音写汉字.pdf");
    // Only the answer sheet of another lesson is there: the pair still moves to the stamp,
    // or the answer sheet would be overwritten.
    f.WriteBytes("ExportFileFolder/同名_看拼音写汉字_参考答案.pdf", "other lesson");
    const std::string stamped = ExportPdfPath(paths, name, Noon(), true);
    EXPECT_EQ(stamped, folder + "同名_看拼音写汉字20260304090507.pdf");
    // Without an answer sheet only the sheet's own path is checked, and that path is still free.
    EXPECT_EQ(ExportPdfPath(paths, name, Noon(), false), folder + "同名_看拼音写汉字.pdf") << "no answer sheet";
    // Two exports within one second: the stamped pair is taken as well.
    f.WriteBytes("ExportFileFolder/同名_看拼音写汉字20260304090507_参考答案.pdf", "second");
    EXPECT_EQ(ExportPdfPath(paths, name, Noon(), true), folder + "同名_看拼音写汉字20260304090507_2.pdf");
}

TEST(ExportNaming, ProgressTextInKilobytesThenMegabytes) {
    struct Case {
        uint64_t size;
        const char* text;
    } cases[] = {{0, "0 KB"}, {2047, "1 KB"}, {1048576, "1024 KB"}, {1048577, "1.00M"}, {3 << 20, "3.00M"},
                 {uint64_t{5} << 32, "20480.00M"}};
    for (const auto& c : cases) EXPECT_EQ(GbkToUtf8(ExportProgressText(c.size)), std::string("正在输出文档：") + c.text);
}

TEST(PdfConverter, ArgumentListInItsFixedOrder) {
    PathTable paths("/p");
    ConverterSettings settings{"识字帖", "example.org"};
    // A PDF path with a blank and a ";" stays one argument, and its section name appears in
    // brackets as the header text.
    auto args = ConverterArguments(paths, "/p/AppData/temp/HanZiTie.html", "/p/ExportFileFolder/a b;rm.pdf", settings);
    std::vector<std::string> expected{"/p/AppData/Tools/wkhtmltopdf",
                                      "--page-size", "A4", "--margin-left", "8", "--margin-right", "8",
                                      "--margin-top", "6", "--margin-bottom", "6", "--header-font-size", "10",
                                      "--footer-font-size", "12", "--outline", "--header-center", "[a b;rm]",
                                      "--footer-left", "识字帖", "--footer-center", "第[page]页/共[topage]页",
                                      "--footer-right", "example.org", "/p/AppData/temp/HanZiTie.html",
                                      "/p/ExportFileFolder/a b;rm.pdf"};
    EXPECT_EQ(args, expected);
}

}  // namespace
}  // namespace szt
