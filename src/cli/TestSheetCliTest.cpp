// shizitie-cli test-sheet on the standard fixture, with a converter that copies the page.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/CliTestRun.h"
#include "testing/FixtureFolder.h"
#include "text/Encoding.h"

namespace szt {
namespace {

// Reads the whole file as raw bytes, so GBK pages can be converted to UTF-8 afterwards.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The standard fixture plus similar-word lines and a shell script at the converter's path. Its
// loop leaves the second-to-last argument in in and the last in out, so it copies the HTML page to
// the PDF path and appends an %%EOF line.
FixtureFolder SheetFolder() {
    FixtureFolder f = FixtureFolder::Standard();
    f.WriteLines("AppData/Common/HanZiSimilarWords.data", {"天 夫 无", "大 太 犬"});
    f.WriteBytes("AppData/Tools/wkhtmltopdf",
                 "#!/bin/sh\nfor a in \"$@\"; do in=$out; out=$a; done\ncp \"$in\" \"$out\"\necho '%%EOF' >> \"$out\"\n");
    // Made executable so the converter run can start it.
    chmod(f.Abs("AppData/Tools/wkhtmltopdf").c_str(), 0755);
    return f;
}

TEST(TestSheetCli, WritesTheTestAndItsAnswerKey) {
    FixtureFolder f = SheetFolder();
    // The first line, 春天, has no sentence mark, so it becomes the title and the file names below.
    const CliRun run = Cli(f, {"test-sheet", "--count", "3"}, "春天\n大熊猫和美丽的春天。\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string sheet, answers;
    std::getline(lines, sheet);
    std::getline(lines, answers);
    EXPECT_EQ(sheet, f.Abs("ExportFileFolder/春天_测试.pdf"));
    EXPECT_EQ(answers, f.Abs("ExportFileFolder/春天_测试_参考答案.pdf"));
    const std::string page = GbkToUtf8(Slurp(sheet)), key = GbkToUtf8(Slurp(answers));
    EXPECT_NE(page.find("1. 请给汉字选择对应的拼音："), std::string::npos) << page;
    EXPECT_NE(page.find("3. "), std::string::npos);
    // --count 3 must stop the sheet after its third question.
    EXPECT_EQ(page.find("4. "), std::string::npos) << "--count 3";
    EXPECT_NE(page.find("src=\"png/0-TestQst-Answer4.png\""), std::string::npos);
    EXPECT_NE(key.find("春天（参考答案）"), std::string::npos);
}

TEST(TestSheetCli, RefusesBadInputWithOneLine) {
    FixtureFolder f = SheetFolder();
    struct Case {
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string message;
    };
    // Option errors give status 2; status 1 comes from a lesson with no known character, or one
    // whose characters yield no antonym question.
    const Case cases[] = {
        {{"test-sheet", "--count", "0"}, "春", 2, "--count needs a number"},
        {{"test-sheet", "--sections", "pinyin,spelling"}, "春", 2, "unknown section: spelling"},
        {{"test-sheet"}, "hello", 1, "the lesson has no known character"},
        {{"test-sheet", "--sections", "antonym"}, "风吹", 1, "no question can be made"},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli(f, c.args, c.input);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace szt
