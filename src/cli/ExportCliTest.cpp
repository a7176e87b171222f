// shizitie-cli export on fixture program folders: with a stand-in converter for the
// command's own behaviour, and with the converter of this build for a real PDF.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "cli/CliTestRun.h"
#include "store/TempFolderLock.h"
#include "testing/FixtureFolder.h"
#include "testing/ProcessState.h"

// The spawn calls below take the environment as an argument, and this process's own environment is
// passed to the children through this declaration.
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

// Builds a program folder the export can render. Each grid and blank image is a real PNG, and the
// image stores hold the syllables and characters of the lessons used here. The given script is
// installed at AppData/Tools/wkhtmltopdf with mode 0755 so that it can be started as a process.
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
    // The real-PDF test overwrites this file with the build's converter, so any script given here
    // only matters until then.
    f.WriteBytes("AppData/Tools/wkhtmltopdf", converterScript);
    chmod(f.Abs("AppData/Tools/wkhtmltopdf").c_str(), 0755);
    return f;
}

// After the loop, in holds the next-to-last argument and out holds the last; for arguments "a b
// c", in=b and out=c. Appending the end marker keeps the copy non-empty. The export checks that an
// answer sheet's file size is above zero before it prints the path.
const char* kCopyingConverter =
    "#!/bin/sh\n"
    "for a in \"$@\"; do in=$out; out=$a; done\n"
    "echo noise\n"  // the converter's chatter must not reach the CLI's output
    "cp \"$in\" \"$out\"\n"
    "echo '%%EOF' >> \"$out\"\n";

// Each argument list is refused before any lesson is read: no --sheet, an unknown kind, --sheet
// without a value, an unknown option, or two lesson files. Each one exits with status 2 and an
// error prefixed with the command name.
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

// Paths go to standard output, the sheet first and then its answer sheet. Notices go to standard
// error.
TEST(ExportCli, PrintsTheSheetThenTheAnswerSheet) {
    FixtureFolder f = ExportFolder(kCopyingConverter);
    f.WriteLines("marks.txt", {"天"});
    auto r = Cli(f, {"export", "--sheet", "look-pinyin", "--title", "春天", "--marks", f.Abs("marks.txt")}, "春天来\n");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string folder = f.Path() + "ExportFileFolder/";
    EXPECT_EQ(r.out, folder + "春天_看拼音写汉字.pdf\n" + folder + "春天_看拼音写汉字_参考答案.pdf\n");
    // A converter this fast ends within one watch tick, so the last notice shown is the saved one.
    EXPECT_NE(r.err.find("已保存：春天_看拼音写汉字.pdf\n"), std::string::npos) << "notices go to standard error";
}

// The converter sleeps 0.6 s, so the 0 KB progress is polled on several watch ticks. The unchanged
// notice must still appear exactly once.
TEST(ExportCli, ProgressPolledWhileTheConverterRunsIsPrintedOnce) {
    FixtureFolder f = ExportFolder(
        "#!/bin/sh\nfor a in \"$@\"; do in=$out; out=$a; done\nsleep 0.6\ncp \"$in\" \"$out\"\necho '%%EOF' >> \"$out\"\n");
    auto r = Cli(f, {"export", "--sheet", "tracing-rows"}, "春天\n");
    EXPECT_EQ(r.status, 0) << r.err;
    size_t count = 0;
    for (size_t at = r.err.find("正在输出文档：0 KB\n"); at != std::string::npos; at = r.err.find("正在输出文档：0 KB\n", at + 1))
        ++count;
    EXPECT_EQ(count, 1u) << r.err;
}

// SZT_SOURCE_DIR locates the sample lesson. The title 课文 fixes the file names, and
// --ignore-polyphones keeps unsettled readings from stopping the annotated kinds. Each names list
// is in printed order; a kind with one name writes no answer sheet.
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
        // Each kind gets a new folder, so files left by an earlier kind cannot satisfy a later
        // kind's size check.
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

// Reads the whole file in binary mode. A missing file yields an empty string, not an error.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The search resumes one byte after each match, so overlapping occurrences are counted too.
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The stand-in converter copies the page, so the "PDF" is the page's HTML: a copybook row
// ends in 12 grid images.
TEST(ExportCli, CopybooksPrintEachCharacterOnceUnlessAsIs) {
    // The lesson holds 春 and 来 twice, and "12", which is read as 十二. The first two cases expect
    // one row for each distinct character, and the third, with --as-is, expects the lesson as
    // written.
    FixtureFolder f = ExportFolder(kCopyingConverter);
    const std::string lesson = "春天来了，\n春风吹来12。\n";
    struct Case {
        std::vector<std::string> args;
        size_t rows;
    } cases[] = {
        {{"export", "--sheet", "copybook", "--ignore-polyphones"}, 6},  // 春 天 来 了 风 吹
        {{"export", "--sheet", "tracing-grid", "--ignore-polyphones"}, 6},
        // 春 and 来 twice, and 12 read 十二: two cells of their own
        {{"export", "--sheet", "copybook", "--ignore-polyphones", "--as-is"}, 10},
    };
    for (const auto& c : cases) {
        auto r = Cli(f, c.args, lesson);
        ASSERT_EQ(r.status, 0) << r.err;
        // These kinds print a single path and no answer sheet, so dropping the final newline
        // leaves the page's path.
        const std::string page = ReadAll(r.out.substr(0, r.out.size() - 1));
        const size_t grids = Count(page, "HanZiGrid.png");
        // A copybook row holds 12 grid images and a tracing-grid row holds 7; for example, 72
        // grids on a copybook page make 6 rows.
        EXPECT_EQ(c.args[2] == "copybook" ? grids / 12 : grids / 7, c.rows) << c.args.back();
    }
    // Without a polyphone option, the row list keeps 了 unsettled. The export stops with status 1
    // and lists the reading with its suggestion le.
    auto r = Cli(f, {"export", "--sheet", "copybook"}, lesson);
    EXPECT_EQ(r.status, 1) << "the list keeps the readings still to be settled";
    EXPECT_NE(r.err.find("  了(le*liǎo) → le\n"), std::string::npos) << r.err;
}

// The first non-empty line, trimmed, is 春风, and it becomes the title. A first line holding 。 is
// not a heading, and neither is one of 24 characters, which is over the limit of 20. Either way
// the name starts with a 14-digit time stamp.
TEST(ExportCli, WithoutTitleAHeadingLineNamesTheDocument) {
    FixtureFolder f = ExportFolder(kCopyingConverter);
    const std::string folder = f.Path() + "ExportFileFolder/";
    auto r = Cli(f, {"export", "--sheet", "tracing-rows"}, "\n  春风  \n春天来了。\n");
    EXPECT_EQ(r.out, folder + "春风_汉字描红.pdf\n");
    for (const char* lesson : {"春天来了。\n春风\n", "春天来了，春风吹来，春天来了，春风吹来，春天来了\n"}) {
        r = Cli(f, {"export", "--sheet", "tracing-rows"}, lesson);
        const std::string name = r.out.substr(folder.size());
        EXPECT_TRUE(std::all_of(name.begin(), name.begin() + 14, ::isdigit)) << "time stamp: " << r.out;
        EXPECT_EQ(name.substr(14, std::string("_汉字描红").size()), "_汉字描红") << r.out;
    }
    // An explicit empty --title still counts as given, so it overrides the heading line 春风 and the
    // time stamp names the file.
    r = Cli(f, {"export", "--sheet", "tracing-rows", "--title", "", "--as-is"}, "春风\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("_汉字描红"), std::string::npos) << "an empty --title keeps the time stamp";
    EXPECT_EQ(r.out.find("春风"), std::string::npos) << r.out;
}

// Every image a sheet names exists and is a PNG, also for characters that no image store of
// the fixture holds (来 了 风 吹 绦): those cells are drawn from the Kai font.
TEST(ExportCli, NoSheetReferencesAMissingImage) {
    // The test skips unless the font file is present. The font is copied to
    // AppData/Resource/HYPY.ttf, where the program looks for the font it draws image-less
    // characters with.
    const char* font = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "LXGW WenKai is not installed";
    // The temporary images are deleted when the CLI ends: the stand-in converter keeps a copy
    // of the page's folder as it was when the page was converted.
    const char* keepingConverter =
        "#!/bin/sh\n"
        "for a in \"$@\"; do in=$out; out=$a; done\n"
        "cp \"$in\" \"$out\"\n"
        "cp -r \"$(dirname \"$in\")\" \"$out.d\"\n"
        "echo '%%EOF' >> \"$out\"\n";
    // Every sheet kind is run with stroke pictures and the marks 春风, so the images these options
    // add are checked as well.
    for (const char* kind : {"look-pinyin", "look-character", "tracing-rows", "fill-in", "tracing-copybook", "copybook",
                             "tracing-grid", "name", "sentence"}) {
        FixtureFolder f = ExportFolder(keepingConverter);
        std::filesystem::create_directories(f.Abs("AppData/Resource"));
        std::filesystem::copy_file(font, f.Abs("AppData/Resource/HYPY.ttf"));
        f.WriteLines("marks.txt", {"春风"});
        auto r = Cli(f, {"export", "--sheet", kind, "--ignore-polyphones", "--stroke-pictures", "--marks",
                         f.Abs("marks.txt")},
                     "春天来了，风吹 绦。\n春风\n");
        // A kind may print one or two paths. Each printed sheet is a copied HTML page, and its
        // image folder was copied next to it as SHEET.d.
        ASSERT_EQ(r.status, 0) << kind << ": " << r.err;
        std::istringstream printed(r.out);
        for (std::string sheet; std::getline(printed, sheet);) {
            const std::string page = ReadAll(sheet);  // the stand-in converter copied the page
            size_t images = 0;
            // Each src value is read up to the next quote. Backslashes become slashes so that a
            // relative name resolves under SHEET.d. A missing image reads as an empty string and
            // fails the PNG signature check.
            for (size_t at = page.find("src=\""); at != std::string::npos; at = page.find("src=\"", at + 1)) {
                std::string name = page.substr(at + 5, page.find('"', at + 5) - at - 5);
                std::replace(name.begin(), name.end(), '\\', '/');
                const std::string png = ReadAll(sheet + ".d/" + name);
                EXPECT_EQ(png.substr(0, 4), "\x89PNG") << kind << ": " << name;
                ++images;
            }
            // A page naming no image at all would pass the loop without a check, so at least one
            // image is required.
            EXPECT_GT(images, 0u) << sheet;
        }
    }
}

// In 银行 the context settles 行, but the lone 行 on the second line stays unsettled. The export fails
// with nothing on standard output, and the line is listed with its place and the suggestion háng.
TEST(ExportCli, UnsettledReadingsStopTheExportAndListTheLines) {
    FixtureFolder f = ExportFolder(kCopyingConverter);
    auto r = Cli(f, {"export", "--sheet", "look-character"}, "银行\n行\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("请确定多音字的读音！"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("  line 4, lesson 2:1: [行]  行(xíng*háng) → háng\n"), std::string::npos) << r.err;

    // An annotated file that settles every reading lets the same lesson export.
    f.WriteLines("settled.txt", {"银(yín)", "行(háng)", "#(#)", "行(xíng)"});
    r = Cli(f, {"export", "--sheet", "look-character", "--annotated", f.Abs("settled.txt")}, "银行\n行\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // Both polyphone options export the sheet and its answer sheet, which is two printed paths.
    // Given together, the options are a usage error with status 2.
    r = Cli(f, {"export", "--sheet", "look-character", "--ignore-polyphones"}, "银行\n行\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2);
    r = Cli(f, {"export", "--sheet", "look-character", "--accept-suggestions"}, "银行\n行\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2);
    EXPECT_EQ(Cli(f, {"export", "--sheet", "look-character", "--accept-suggestions", "--ignore-polyphones"}, "行").status,
              2);
}

// The script writes nothing and exits with 1. The export then reports failure with status 1,
// prints no path, and shows the PDF failure notice on standard error.
TEST(ExportCli, AFailingConverterIsAnError) {
    FixtureFolder f = ExportFolder("#!/bin/sh\necho 'cannot convert' >&2\nexit 1\n");
    auto r = Cli(f, {"export", "--sheet", "look-pinyin", "--ignore-polyphones"}, "春天\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("PDF文档生成失败："), std::string::npos) << r.err;
}

/// Standard output of a poppler tool, started from an argument vector.
std::string Capture(const std::vector<std::string>& argv) {
    // Runs argv[0], found on PATH, with its standard output sent to the pipe's write end, and the
    // child does not keep the read end. The parent closes its own write end before reading, so
    // read returns 0 when the child exits instead of blocking. If the spawn fails, nothing is read
    // or waited for and the result is empty. Standard error is not captured.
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

// The test skips unless the build's converter (found through SZT_BUILD_DIR) and /usr/bin/chromium
// both exist. The empty script is replaced at once by the build's converter. The test then checks
// A4 size, more than one page, header and footer text, and images that are not stored as JPEG.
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
    // atoi skips the spaces after "Pages:", which is 6 bytes long, and reads the page count. The
    // footer check below uses that count.
    const int pages = std::atoi(info.c_str() + at + 6);
    EXPECT_GT(pages, 1);
    // pdftotext spaces out the footer's characters; compare without white space.
    std::string text = Capture({"pdftotext", "-raw", pdf, "-"});
    // With spaces and line breaks removed, the footer matches "第1页/共N页" however the text tool
    // spaced out its characters.
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_NE(text.find("[春天_看拼音写汉字]"), std::string::npos) << text;
    EXPECT_NE(text.find("第1页/共" + std::to_string(pages) + "页"), std::string::npos) << text;
    EXPECT_NE(text.find("识字帖"), std::string::npos) << text;
    const std::string images = Capture({"pdfimages", "-list", pdf});
    EXPECT_NE(images.find("image"), std::string::npos) << images;
    EXPECT_EQ(images.find("jpeg"), std::string::npos) << "PNGs stay lossless";
}

// ---- runs of the shizitie-cli program itself, side by side or killed ---------------------

std::string CliProgram() {
    // This is empty when SZT_BUILD_DIR is not set. filesystem::exists("") is false, so the tests
    // that need the program skip.
    const char* build = std::getenv("SZT_BUILD_DIR");
    return build ? std::string(build) + "/app/shizitie-cli" : "";
}

/// Starts shizitie-cli on the fixture folder, its output and errors into files.
pid_t StartCli(const FixtureFolder& f, const std::string& name, const std::vector<std::string>& args) {
    // Standard input comes from /dev/null, so the lesson must be passed as a file. Output and
    // errors go to NAME.out and NAME.err in the folder. A failed spawn returns -1, which the
    // callers' ASSERT_GT rejects.
    std::vector<std::string> argv = {CliProgram(), "--program-folder", f.Path()};
    argv.insert(argv.end(), args.begin(), args.end());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, f.Abs(name + ".out").c_str(), O_WRONLY | O_CREAT, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, f.Abs(name + ".err").c_str(), O_WRONLY | O_CREAT, 0644);
    std::vector<char*> cargv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, cargv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Returns the exit code for a normal exit, and otherwise 128 plus the signal number; for example,
// SIGKILL (9) gives 137.
int WaitStatus(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Polls every 10 ms for up to 3000 tries, about 30 seconds, then reports whether the file
// appeared.
bool WaitForFile(const std::string& path) {
    for (int i = 0; i < 3000 && !std::filesystem::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::filesystem::exists(path);
}

// Every image marks its key, and the converter writes the page followed by the images the
// page names, as they are when it has slept a second: a PDF shows what it was made from.
TEST(ExportCli, TwoExportsAtOnceEachShowTheirOwnLesson) {
    // The test skips without the built program. The converter script marks OUT.started, sleeps a
    // second, and then writes the page followed by each png file the page names, read from the
    // page's folder at that moment. A PDF therefore shows which images its folder held.
    if (!std::filesystem::exists(CliProgram())) GTEST_SKIP() << "no shizitie-cli in this build";
    FixtureFolder f = ExportFolder(
        "#!/bin/sh\n"
        "for a in \"$@\"; do in=$out; out=$a; done\n"
        "touch \"$out.started\"\n"
        "sleep 1\n"
        "dir=$(dirname \"$in\")\n"

        "{ cat \"$in\"\n"
        "  for img in $(grep -o 'png.[A-Za-z0-9]*[.]png' \"$in\" | sed 's/^png.//'); do cat \"$dir/png/$img\"; echo; done\n"
        "  echo '%%EOF'; } > \"$out\"\n");
    // All three stores are rebuilt so that each value is the text IMG-key. These markers reveal in
    // a PDF which lesson's images it was made from.
    for (const char* store : {"AppData/Common/PinYinPng.data", "AppData/Common/HanZiWeakGrayPng.data",
                              "AppData/Common/BookWeakBlackHanZiPng.data"})
        std::filesystem::remove(f.Abs(store));
    std::vector<std::pair<std::string, std::string>> pinyins, characters;
    for (const char* key : {"chūn", "tiān", "fēng", "dà"}) pinyins.push_back({key, std::string("IMG-") + key});
    for (const char* key : {"春", "天", "风", "大"}) characters.push_back({key, std::string("IMG-") + key});
    f.WriteBlobStore("AppData/Common/PinYinPng.data", pinyins);
    f.WriteBlobStore("AppData/Common/HanZiWeakGrayPng.data", characters);
    f.WriteBlobStore("AppData/Common/BookWeakBlackHanZiPng.data", characters);
    // One character a line: single items, with an image each.
    f.WriteBytes("spring.txt", "春\n天\n");
    f.WriteBytes("wind.txt", "大\n风\n");
    const std::string folder = f.Path() + "ExportFileFolder/";

    pid_t first = StartCli(f, "spring", {"export", "--sheet", "look-pinyin", "--title", "甲", "--ignore-polyphones",
                                         f.Abs("spring.txt")});
    ASSERT_GT(first, 0);
    // The second run starts only once the first converter is sleeping. It must therefore print the
    // waiting notice and wait for the first run.
    ASSERT_TRUE(WaitForFile(folder + "甲_看拼音写汉字.pdf.started"));  // the first converter sleeps now
    pid_t second = StartCli(f, "wind", {"export", "--sheet", "look-pinyin", "--title", "乙", "--ignore-polyphones",
                                        f.Abs("wind.txt")});
    ASSERT_GT(second, 0);
    EXPECT_EQ(WaitStatus(first), 0) << ReadText(f.Abs("spring.err"));
    EXPECT_EQ(WaitStatus(second), 0) << ReadText(f.Abs("wind.err"));
    EXPECT_NE(ReadText(f.Abs("wind.err")).find("正在等待另一个导出完成……"), std::string::npos)
        << ReadText(f.Abs("wind.err"));

    // Each sheet shows pinyin images and each answer sheet shows character images. Each document
    // must hold its own lesson's markers and none of the other lesson's.
    struct Document {
        std::string pdf;
        std::vector<std::string> own, foreign;
    } documents[] = {
        {"甲_看拼音写汉字", {"IMG-chūn", "IMG-tiān"}, {"IMG-fēng", "IMG-dà"}},
        {"甲_看拼音写汉字_参考答案", {"IMG-春", "IMG-天"}, {"IMG-风", "IMG-大"}},
        {"乙_看拼音写汉字", {"IMG-dà", "IMG-fēng"}, {"IMG-chūn", "IMG-tiān"}},
        {"乙_看拼音写汉字_参考答案", {"IMG-大", "IMG-风"}, {"IMG-春", "IMG-天"}},
    };
    for (const auto& d : documents) {
        const std::string pdf = ReadText(folder + d.pdf + ".pdf");
        for (const auto& mark : d.own) EXPECT_NE(pdf.find(mark), std::string::npos) << d.pdf << " lacks " << mark;
        for (const auto& mark : d.foreign) EXPECT_EQ(pdf.find(mark), std::string::npos) << d.pdf << " shows " << mark;
    }
    EXPECT_EQ(ReadText(f.Abs("spring.out")), folder + "甲_看拼音写汉字.pdf\n" + folder + "甲_看拼音写汉字_参考答案.pdf\n");
    EXPECT_EQ(ReadText(f.Abs("wind.out")), folder + "乙_看拼音写汉字.pdf\n" + folder + "乙_看拼音写汉字_参考答案.pdf\n");
}

// The test holds the temp folder lock itself, as another run would. With --wait 0 the export gives
// up at once: it exits with status 1, prints no path, and shows both the waiting and the giving-up
// notices. A non-numeric --wait is a usage error.
TEST(ExportCli, AnExportGivesUpWaitingAfterItsTimeLimit) {
    FixtureFolder f = ExportFolder(kCopyingConverter);
    PathTable paths(f.Path());
    TempFolderLock otherRun(paths);
    ASSERT_TRUE(otherRun.TryAcquire());
    auto r = Cli(f, {"export", "--sheet", "copybook", "--ignore-polyphones", "--wait", "0"}, "春天\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("正在等待另一个导出完成……\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("另一个导出仍未完成，本次导出已放弃。\n"), std::string::npos) << r.err;
    EXPECT_EQ(Cli(f, {"export", "--sheet", "copybook", "--wait", "soon"}, "春天\n").status, 2);
}

// The CLI is killed while its converter — one that ignores SIGTERM and has started a child
// — still runs: no process of the run survives, and no sheet is written without its answer.
TEST(ExportCli, KillingTheCliEndsItsConverterAndEverythingItStarted) {
    // The script ignores SIGTERM and starts a background sleep of 300 s. It appends that child's
    // pid and its own pid to AppData/Tools/pids, then waits. Killing the CLI with SIGKILL or
    // SIGTERM must end both processes within 10 seconds and leave ExportFileFolder empty.
    if (!std::filesystem::exists(CliProgram())) GTEST_SKIP() << "no shizitie-cli in this build";
    for (int signal : {SIGKILL, SIGTERM}) {
        SCOPED_TRACE(signal);
        FixtureFolder f = ExportFolder(
            "#!/bin/sh\ntrap '' TERM\n"
            "for a in \"$@\"; do in=$out; out=$a; done\n"
            "sleep 300 & echo $! >> \"$(dirname \"$0\")/pids\"\n"
            "echo $$ >> \"$(dirname \"$0\")/pids\"\n"
            "wait\ncp \"$in\" \"$out\"\n");
        f.WriteBytes("lesson.txt", "春天\n");
        pid_t cli = StartCli(f, "run", {"export", "--sheet", "look-pinyin", "--ignore-polyphones", f.Abs("lesson.txt")});
        ASSERT_GT(cli, 0);
        const std::string pidFile = f.Abs("AppData/Tools/pids");
        std::vector<pid_t> pids;
        // Rereads the whole pid file every 10 ms, for about 30 seconds at most, until both pids
        // are in it. The list is cleared on each try, so a partly written file is never counted
        // twice.
        for (int i = 0; i < 3000 && pids.size() < 2; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::ifstream in(pidFile);
            pids.clear();
            for (pid_t p; in >> p;) pids.push_back(p);
        }
        ASSERT_EQ(pids.size(), 2u) << ReadText(f.Abs("run.err"));
        kill(cli, signal);
        WaitStatus(cli);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        auto allEnded = [&] { return std::all_of(pids.begin(), pids.end(), ProcessEnded); };
        while (!allEnded() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (pid_t p : pids) EXPECT_TRUE(ProcessEnded(p)) << p;
        EXPECT_TRUE(std::filesystem::is_empty(f.Abs("ExportFileFolder")));
    }
}

}  // namespace
}  // namespace szt
