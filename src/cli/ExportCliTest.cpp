// shizitie-cli export on fixture program folders: with a stand-in converter for the
// command's own behaviour, and with the converter of this build for a real PDF.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "cli/CliTestRun.h"
#include "testing/FixtureFolder.h"

extern char** environ;

namespace szt {
namespace {

// An 8×8 grayscale PNG with a diagonal line.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00\x00\x08\x08\x00"
    "\x00\x00\x00\xe1\x64\xe1\x57\x00\x00\x00\x1e\x49\x44\x41\x54\x78\x9c\x63\x60\xf8\x0f\x01\x0c\xff\x19\x60"
    "\x0c\x28\x8b\x01\x8a\x11\x04\x03\xaa\x02\x84\x9e\xff\x0c\x00\xd8\xd1\x37\xc9\x9f\xa0\x68\x1c\x00\x00\x00"
    "\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    87);

FixtureFolder ExportFolder(const std::string& converterScript) {
    FixtureFolder f = FixtureFolder::Standard();
    for (const char* name : {"AppData/Common/png/blank.png", "AppData/Common/png/HanZiGrid.png",
                             "AppData/Common/png/PinYinGrid.png", "AppData/temp/Blank.png",
                             "AppData/temp/HanZiGrid.png"})
        f.WriteBytes(name, kPng);
    for (const char* store : {"AppData/Common/PinYinPng.data", "AppData/Common/HanZiWeakGrayPng.data"})
        std::filesystem::remove(f.Abs(store));  // the standard ones hold no real images
    f.WriteBlobStore("AppData/Common/PinYinPng.data", {{"chūn", kPng}, {"tiān", kPng}, {"lái", kPng}});
    f.WriteBlobStore("AppData/Common/HanZiWeakGrayPng.data", {{"春", kPng}, {"天", kPng}});
    f.WriteBlobStore("AppData/Common/BookWeakBlackHanZiPng.data", {{"春", kPng}, {"天", kPng}, {"来", kPng}});
    f.WriteBytes("AppData/Tools/wkhtmltopdf", converterScript);
    chmod(f.Abs("AppData/Tools/wkhtmltopdf").c_str(), 0755);
    return f;
}

const char* kCopyingConverter =
    "#!/bin/sh\n"
    "for a in \"$@\"; do in=$out; out=$a; done\n"
    "echo noise\n"  // the converter's chatter must not reach the CLI's output
    "cp \"$in\" \"$out\"\n";

TEST(ExportCli, UsageErrors) {
    FixtureFolder f = FixtureFolder::Standard();
    for (auto args : std::vector<std::vector<std::string>>{{"export"},
                                                           {"export", "--sheet", "poster"},
                                                           {"export", "--sheet"},
                                                           {"export", "--sheet", "copybook", "--colour", "red"},
                                                           {"export", "--sheet", "copybook", "a.txt", "b.txt"}}) {
        auto r = Cli(f, args);
        EXPECT_EQ(r.status, 2) << args.size();
        EXPECT_NE(r.err.find("shizitie-cli: export: "), std::string::npos) << r.err;
    }
}

TEST(ExportCli, PrintsTheSheetThenTheAnswerSheet) {
    FixtureFolder f = ExportFolder(kCopyingConverter);
    f.WriteLines("marks.txt", {"天"});
    auto r = Cli(f, {"export", "--sheet", "look-pinyin", "--title", "春天", "--marks", f.Abs("marks.txt")}, "春天来\n");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string folder = f.Path() + "ExportFileFolder/";
    EXPECT_EQ(r.out, folder + "春天_看拼音写汉字.pdf\n" + folder + "春天_看拼音写汉字_参考答案.pdf\n");
    EXPECT_NE(r.err.find("正在输出文档："), std::string::npos) << "progress notices go to standard error";
}

TEST(ExportCli, ProgressPolledWhileTheConverterRunsIsPrintedOnce) {
    FixtureFolder f = ExportFolder("#!/bin/sh\nfor a in \"$@\"; do in=$out; out=$a; done\nsleep 0.6\ncp \"$in\" \"$out\"\n");
    auto r = Cli(f, {"export", "--sheet", "tracing-rows"}, "春天\n");
    EXPECT_EQ(r.status, 0) << r.err;
    size_t count = 0;
    for (size_t at = r.err.find("正在输出文档：0 KB\n"); at != std::string::npos; at = r.err.find("正在输出文档：0 KB\n", at + 1))
        ++count;
    EXPECT_EQ(count, 1u) << r.err;
}

TEST(ExportCli, EveryKindWritesItsDocumentsOfTheSampleLesson) {
    const char* source = std::getenv("SZT_SOURCE_DIR");
    ASSERT_TRUE(source);
    const std::string lesson = std::string(source) + "/examples/sample-lesson.txt";
    struct Case {
        const char* kind;
        std::vector<std::string> names;
    } cases[] = {
        {"look-pinyin", {"课文_看拼音写汉字", "课文_看拼音写汉字_参考答案"}},
        {"look-character", {"课文_汉字注音", "课文_汉字注音_参考答案"}},
        {"tracing-rows", {"课文_汉字描红"}},
        {"fill-in", {"课文_课文内容填空", "课文_课文内容填空_参考答案"}},
        {"tracing-copybook", {"课文_汉字描红"}},
        {"copybook", {"课文_汉字字帖"}},
        {"tracing-grid", {"课文_汉字描红字帖"}},
        {"name", {"课文_强化字帖"}},
        {"sentence", {"课文_文本间隔字帖"}},
    };
    for (const auto& c : cases) {
        FixtureFolder f = ExportFolder(kCopyingConverter);
        auto r = Cli(f, {"export", "--sheet", c.kind, "--title", "课文", "--ignore-polyphones", lesson});
        EXPECT_EQ(r.status, 0) << c.kind << ": " << r.err;
        std::string expected;
        for (const auto& name : c.names) {
            const std::string path = f.Path() + "ExportFileFolder/" + name + ".pdf";
            expected += path + "\n";
            EXPECT_GT(std::filesystem::file_size(path), 0u) << path;
        }
        EXPECT_EQ(r.out, expected) << c.kind;
    }
}

TEST(ExportCli, UnsettledReadingsStopTheExportAndListTheLines) {
    FixtureFolder f = ExportFolder(kCopyingConverter);
    auto r = Cli(f, {"export", "--sheet", "look-character"}, "银行\n行\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("请确定多音字的读音！"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("  行(xíng*háng)\n"), std::string::npos) << r.err;

    f.WriteLines("settled.txt", {"银(yín)", "行(háng)", "#(#)", "行(xíng)"});
    r = Cli(f, {"export", "--sheet", "look-character", "--annotated", f.Abs("settled.txt")}, "银行\n行\n");
    EXPECT_EQ(r.status, 0) << r.err;
    r = Cli(f, {"export", "--sheet", "look-character", "--ignore-polyphones"}, "银行\n行\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2);
}

TEST(ExportCli, AFailingConverterIsAnError) {
    FixtureFolder f = ExportFolder("#!/bin/sh\necho 'cannot convert' >&2\nexit 1\n");
    auto r = Cli(f, {"export", "--sheet", "look-pinyin", "--ignore-polyphones"}, "春天\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("PDF文档生成失败："), std::string::npos) << r.err;
}

/// Standard output of a poppler tool, started from an argument vector.
std::string Capture(const std::vector<std::string>& argv) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; rc == 0 && (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    if (rc == 0) waitpid(pid, nullptr, 0);
    return out;
}

TEST(ExportCli, RealPdfWithHeaderFooterAndImages) {
    const char* build = std::getenv("SZT_BUILD_DIR");
    const std::string converter = build ? std::string(build) + "/app/AppData/Tools/wkhtmltopdf" : "";
    if (converter.empty() || !std::filesystem::exists(converter) || !std::filesystem::exists("/usr/bin/chromium"))
        GTEST_SKIP() << "no converter in this build or no Chromium";
    FixtureFolder f = ExportFolder("");
    std::filesystem::copy_file(converter, f.Abs("AppData/Tools/wkhtmltopdf"),
                               std::filesystem::copy_options::overwrite_existing);
    // 40 lines: more than one page.
    std::string lesson;
    for (int i = 0; i < 40; ++i) lesson += "春天来了\n";
    auto r = Cli(f, {"export", "--sheet", "look-pinyin", "--title", "春天", "--ignore-polyphones"}, lesson);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string pdf = f.Path() + "ExportFileFolder/春天_看拼音写汉字.pdf";
    ASSERT_EQ(r.out, pdf + "\n" + f.Path() + "ExportFileFolder/春天_看拼音写汉字_参考答案.pdf\n");

    const std::string info = Capture({"pdfinfo", pdf});
    EXPECT_NE(info.find(" pts (A4)"), std::string::npos) << info;
    const size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    const int pages = std::atoi(info.c_str() + at + 6);
    EXPECT_GT(pages, 1);
    // pdftotext spaces out the footer's characters; compare without white space.
    std::string text = Capture({"pdftotext", "-raw", pdf, "-"});
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_NE(text.find("[春天_看拼音写汉字]"), std::string::npos) << text;
    EXPECT_NE(text.find("第1页/共" + std::to_string(pages) + "页"), std::string::npos) << text;
    EXPECT_NE(text.find("识字帖"), std::string::npos) << text;
    const std::string images = Capture({"pdfimages", "-list", pdf});
    EXPECT_NE(images.find("image"), std::string::npos) << images;
    EXPECT_EQ(images.find("jpeg"), std::string::npos) << "PNGs stay lossless";
}

}  // namespace
}  // namespace szt
