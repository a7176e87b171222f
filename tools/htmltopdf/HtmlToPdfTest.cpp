// The converter as the export pipeline runs it: a real page through the installed program.
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <regex>
#include <set>

#include "ChildProcess.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Creates a unique, empty folder under the system temporary directory for one test and removes it
// with all its contents on destruction, so each workspace or scratch folder starts empty.
struct TempFolder {
    fs::path path;
    TempFolder() {
        // mkdtemp replaces the trailing XXXXXX in place, which is why the pattern is built in a
        // writable string before the result is assigned to path.
        std::string pattern = (fs::temp_directory_path() / "szt-htmltopdf-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path); }
};

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// Collects every entry below the folder, files and subfolders alike, as paths relative to it. A
// fresh workspace's temp/ gives {"HanZiTie.html", "png", "png/HanZi3.png"}, and comparing two
// listings shows whether a run left anything behind.
std::set<std::string> Listing(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder)) names.insert(fs::relative(e.path(), folder));
    return names;
}

// A true-colour PNG with a gradient, stored uncompressed (deflate "stored" blocks).
std::string GradientPng(uint32_t w, uint32_t h) {
    // Writes a big-endian 32-bit field, the byte order PNG uses for lengths, dimensions and
    // checksums.
    auto be32 = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    // Computes CRC-32 bit by bit with the reflected polynomial PNG uses. The chunk lambda feeds it
    // the chunk type and data but not the length.
    auto crc = [](const std::string& s) {
        uint32_t c = 0xFFFFFFFF;
        for (unsigned char b : s) {
            c ^= b;
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320 & (0 - (c & 1)));
        }
        return ~c;
    };
    auto chunk = [&](const std::string& type, const std::string& data) {
        return be32(static_cast<uint32_t>(data.size())) + type + data + be32(crc(type + data));
    };
    // Each scanline starts with filter byte 0 (none), followed by three bytes per pixel: red rises
    // with x, green rises with y, and blue stays at 128. At 56 x 56 a line is 1 + 168 = 169 bytes,
    // so raw holds 9464.
    std::string raw;
    for (uint32_t y = 0; y < h; ++y) {
        raw += '\0';
        for (uint32_t x = 0; x < w; ++x) raw += {char(x * 4), char(y * 4), char(128)};
    }
    std::string z = "\x78\x01";
    // A stored deflate block holds at most 65535 bytes. Each block begins with a header byte whose
    // lowest bit marks the last block, then the length and its ones' complement, low byte first.
    // The 9464 bytes of a 56 x 56 image fit in one block: header 1, length bytes 0xF8 0x24.
    for (size_t at = 0; at < raw.size(); at += 65535) {
        size_t n = std::min<size_t>(65535, raw.size() - at);
        z += char(at + n == raw.size() ? 1 : 0);
        z += {char(n & 0xFF), char(n >> 8), char(~n & 0xFF), char((~n >> 8) & 0xFF)};
        z += raw.substr(at, n);
    }
    // The Adler-32 of the uncompressed bytes, taken modulo 65521 and stored big-endian, closes the
    // zlib stream.
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    z += be32((b << 16) | a);
    std::string ihdr = be32(w) + be32(h) + std::string("\x08\x02\x00\x00\x00", 5);
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", ihdr) + chunk("IDAT", z) + chunk("IEND", "");
}

struct ToolRun {
    ChildRun run;
    std::string output;  // stdout and stderr together
};

// Runs the program with a 180-second limit and its stdout and stderr sent to outputFile, then
// reads that file back, so output holds everything the program printed.
ToolRun RunTool(const std::vector<std::string>& argv, const fs::path& outputFile) {
    ToolRun r;
    r.run = RunChildProcess(argv, outputFile.string(), 180s, nullptr);
    r.output = ReadAll(outputFile);
    return r;
}

// Counts non-overlapping occurrences by restarting the search just past each match: Count("aaaa",
// "aa") is 2.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// Sets an environment variable for one test and restores the old state afterwards.
struct ScopedEnv {
    std::string name;
    std::optional<std::string> old;
    // Remembers whether the variable existed before. The destructor then restores the old value or
    // unsets the variable, so one case's setting does not reach the next case.
    ScopedEnv(std::string n, const std::string& value) : name(std::move(n)) {
        if (const char* v = getenv(name.c_str())) old = v;
        setenv(name.c_str(), value.c_str(), 1);
    }
    ~ScopedEnv() { old ? (void)setenv(name.c_str(), old->c_str(), 1) : (void)unsetenv(name.c_str()); }
};

const std::string kMeta = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\"/>\n";

// The program folder layout in small: the page and its images in temp/, the PDF elsewhere.
struct Workspace {
    // root must stay the first member, because the paths below are initialised from root.path in
    // declaration order.
    TempFolder root;
    fs::path pages = root.path / "temp";
    // The export folder name contains a blank and the tests give PDFs non-ASCII names, so each
    // such path must reach the converter as a single argument.
    fs::path exports = root.path / "Export Folder";
    fs::path page = pages / "HanZiTie.html";
    std::string pageBytes;
    Workspace() {
        fs::create_directories(pages / "png");
        fs::create_directories(exports);
        WriteAll(pages / "png" / "HanZi3.png", GradientPng(56, 56));
        // The image source uses backslash separators relative to the page. The second paragraph
        // forces a page break, so a correct conversion of this page has two pages and shows the
        // image.
        pageBytes = "<html>\n<head>\n" + kMeta + "</head>\n<body>\n" + gbk("<p>春天来了，小草发芽。</p>\n") +
                    "<img src=\".\\png\\HanZi3.png\" width=56px height=56px />\n" +
                    gbk("<p style=\"page-break-before:always\">第二页的字</p>\n") + "</body>\n</html>\n";
        WriteAll(page, pageBytes);
    }
    // The classic option set as the export pipeline passes it. In the footer, [page] and [topage]
    // become the page number and the page count, so the first of two pages reads 第1页/共2页.
    std::vector<std::string> Command(const fs::path& pdf) const {
        return {SZT_HTMLTOPDF_EXE, "--page-size", "A4", "--margin-left", "8", "--margin-right", "8",
                "--margin-top", "6", "--margin-bottom", "6", "--header-font-size", "10", "--footer-font-size", "12",
                "--outline", "--header-center", "[春天_看拼音写汉字]", "--footer-left", "识字帖",
                "--footer-center", "第[page]页/共[topage]页", "--footer-right", "shizitie.example",
                page.string(), pdf.string()};
    }
};

TEST(HtmlToPdf, ConvertsAGbkPageWithImageHeaderAndFooter) {
    // This page has paragraphs, so the converter hands it to the browser; where Chromium is not
    // installed, the test is skipped instead of failing.
    if (access("/usr/bin/chromium", X_OK) != 0) GTEST_SKIP() << "/usr/bin/chromium is not installed";
    Workspace w;
    fs::path pdf = w.exports / "春天_看拼音写汉字.pdf";
    std::set<std::string> before = Listing(w.pages);

    ToolRun convert = RunTool(w.Command(pdf), w.root.path / "convert.txt");
    ASSERT_EQ(convert.run.outcome, ChildRun::Outcome::Exited) << convert.run.error;
    ASSERT_EQ(convert.run.status, 0) << convert.output;
    EXPECT_EQ(convert.output, "");
    ASSERT_TRUE(fs::exists(pdf));
    // umask can only be read by setting it, so it is set to 0 and put back at once. With a mask of
    // 022 the PDF must have mode 0644.
    mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(static_cast<mode_t>(fs::status(pdf).permissions()), 0666 & ~mask);
    EXPECT_EQ(ReadAll(w.page), w.pageBytes);  // the page itself is untouched
    EXPECT_EQ(Listing(w.pages), before);      // and its temporary copy is gone
    // The exports folder must hold the PDF alone, with no partial or temporary file beside it.
    EXPECT_EQ(Listing(w.exports), std::set<std::string>{pdf.filename().string()});

    ToolRun info = RunTool({"/usr/bin/pdfinfo", pdf.string()}, w.root.path / "info.txt");
    EXPECT_NE(info.output.find("Pages:           2\n"), std::string::npos) << info.output;
    EXPECT_NE(info.output.find("Title:           春天_看拼音写汉字\n"), std::string::npos) << info.output;
    std::smatch size;
    ASSERT_TRUE(std::regex_search(info.output, size, std::regex(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)")));
    // A4 is about 595 x 842 points; the browser's size may be rounded, so half a point either way
    // is allowed.
    EXPECT_NEAR(std::stod(size[1]), 595, 0.5);
    EXPECT_NEAR(std::stod(size[2]), 842, 0.5);

    fs::path textFile = w.root.path / "text.txt";
    RunTool({"/usr/bin/pdftotext", "-raw", "-enc", "UTF-8", pdf.string(), textFile.string()}, w.root.path / "t.log");
    std::string text = ReadAll(textFile);
    // Header and footer texts appear once on each of the two pages; each page-number footer
    // appears once with its own numbers.
    EXPECT_EQ(Count(text, "[春天_看拼音写汉字]"), 2) << text;
    EXPECT_EQ(Count(text, "识字帖"), 2) << text;
    EXPECT_EQ(Count(text, "shizitie.example"), 2) << text;
    EXPECT_EQ(Count(text, "第1页/共2页"), 1) << text;
    EXPECT_EQ(Count(text, "第2页/共2页"), 1) << text;
    EXPECT_EQ(Count(text, "春天来了，小草发芽。"), 1) << text;
    EXPECT_EQ(Count(text, "第二页的字"), 1) << text;

    ToolRun images = RunTool({"/usr/bin/pdfimages", "-list", pdf.string()}, w.root.path / "images.txt");
    // Matches the first 56 x 56 image row listed for page 1 and captures its last column, the
    // encoding, which must not be jpeg so the image is not stored lossily.
    std::regex row(R"(\n\s+1\s+\d+\s+image\s+56\s+56\s+\S+\s+\d+\s+\d+\s+(\S+))");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(images.output, m, row)) << images.output;
    EXPECT_NE(m[1], "jpeg") << images.output;
    EXPECT_EQ(images.output.find("jpeg"), std::string::npos) << images.output;
}

// The program's own worksheet page: its cells need no browser.
const std::string kSheetPage = "<html>\n<head>\n" + kMeta + "</head>\n<body>\n" +
                               "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\n<tr>\n" +
                               "<td><img src=\".\\png\\HanZi3.png\" width=56px height=56px /></td>\n" +
                               "<td><img src=\".\\png\\HanZi3.png\" width=56px height=56px /></td>\n" +
                               "</tr>\n</table>\n</body>\n</html>\n";

TEST(HtmlToPdf, PrintsAWorksheetPageItselfWithHeaderFooterAndLosslessImages) {
    Workspace w;
    WriteAll(w.page, kSheetPage);
    // No browser can exist at this path, so the run succeeds only if the built-in writer prints
    // the table page by itself.
    ScopedEnv browser("SZT_CHROMIUM", "/nonexistent/chromium");
    fs::path pdf = w.exports / "春天_看拼音写汉字.pdf";
    ToolRun convert = RunTool(w.Command(pdf), w.root.path / "convert.txt");
    ASSERT_EQ(convert.run.status, 0) << convert.output;
    EXPECT_EQ(convert.output, "");
    EXPECT_EQ(Listing(w.exports), std::set<std::string>{pdf.filename().string()});

    ToolRun info = RunTool({"/usr/bin/pdfinfo", pdf.string()}, w.root.path / "info.txt");
    EXPECT_NE(info.output.find("Pages:           1\n"), std::string::npos) << info.output;
    EXPECT_NE(info.output.find("Title:           春天_看拼音写汉字\n"), std::string::npos) << info.output;
    // The built-in writer's exact A4 size, unlike the rounding allowed for the browser.
    EXPECT_NE(info.output.find("Page size:       594.96 x 841.92 pts (A4)"), std::string::npos) << info.output;
    fs::path textFile = w.root.path / "text.txt";
    RunTool({"/usr/bin/pdftotext", "-raw", "-enc", "UTF-8", pdf.string(), textFile.string()}, w.root.path / "t.log");
    std::string text = ReadAll(textFile);
    // Blanks are removed before counting, so the phrases match whatever spacing the extracted text
    // carries.
    std::erase_if(text, [](char c) { return c == ' '; });
    EXPECT_EQ(Count(text, "[春天_看拼音写汉字]"), 1) << text;
    EXPECT_EQ(Count(text, "识字帖"), 1) << text;
    EXPECT_EQ(Count(text, "第1页/共1页"), 1) << text;
    EXPECT_EQ(Count(text, "shizitie.example"), 1) << text;
    ToolRun images = RunTool({"/usr/bin/pdfimages", "-list", pdf.string()}, w.root.path / "images.txt");
    // The PNG as it is, one object for both cells.
    std::regex cell(R"(\n\s+1\s+[01]\s+image\s+56\s+56\s+rgb\s+3\s+8\s+image\s+no\s+(\d+)\s)");
    std::vector<std::string> objects;
    for (auto it = std::sregex_iterator(images.output.begin(), images.output.end(), cell); it != std::sregex_iterator(); ++it)
        objects.push_back((*it)[1]);
    // Both table cells show the same file. Two rows with one object number mean the writer stored
    // the PNG once as 8-bit RGB with the encoding image rather than jpeg, and referenced it twice.
    ASSERT_EQ(objects.size(), 2u) << images.output;
    EXPECT_EQ(objects[0], objects[1]) << images.output;
    EXPECT_EQ(images.output.find("jpeg"), std::string::npos) << images.output;
}

// Each case runs on a fresh workspace with an unreachable browser path. Forcing Chromium therefore
// fails at launch, and forcing the built-in writer on a page with paragraphs fails at the page
// check.
TEST(HtmlToPdf, TheEngineCanBeForced) {
    struct Case {
        const char* name;
        bool sheetPage;
        std::vector<std::string> extraArgs;
        const char* environment;  // SZT_HTMLTOPDF_ENGINE, "" unset
        int status;
        std::string message;
    };
    // A bad option value or a bad environment value exits 2 from the argument checks in main;
    // conversion failures exit 1. In every case no file may appear in the exports folder.
    const std::vector<Case> cases = {
        {"browser forced on a worksheet", true, {"--engine", "chromium"}, "", 1, "htmltopdf: Chromium not found at "},
        {"browser forced from the environment", true, {}, "chromium", 1, "htmltopdf: Chromium not found at "},
        {"built-in writer forced on another page", false, {"--engine", "native"}, "", 1,
         "htmltopdf: the page is not one the built-in writer prints (<p> in the body)"},
        {"the option wins over the environment", false, {"--engine=native"}, "chromium", 1,
         "htmltopdf: the page is not one the built-in writer prints"},
        {"an unknown engine", true, {"--engine", "gecko"}, "", 2, "htmltopdf: invalid value \"gecko\" for option --engine"},
        {"an unknown engine in the environment", true, {}, "gecko", 2, "htmltopdf: SZT_HTMLTOPDF_ENGINE must be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workspace w;
        if (c.sheetPage) WriteAll(w.page, kSheetPage);
        ScopedEnv browser("SZT_CHROMIUM", "/nonexistent/chromium");
        std::optional<ScopedEnv> engine;
        if (*c.environment) engine.emplace("SZT_HTMLTOPDF_ENGINE", c.environment);
        fs::path pdf = w.exports / "out.pdf";
        std::vector<std::string> argv = w.Command(pdf);
        // The extra options go right after the program path, ahead of the standard ones.
        argv.insert(argv.begin() + 1, c.extraArgs.begin(), c.extraArgs.end());
        ToolRun r = RunTool(argv, w.root.path / "stderr.txt");
        EXPECT_EQ(r.run.status, c.status) << r.output;
        // rfind starting at position 0 only tests whether the output begins with the expected
        // message.
        EXPECT_EQ(r.output.rfind(c.message, 0), 0u) << r.output;
        EXPECT_TRUE(fs::is_empty(w.exports));
    }
}

// A stand-in browser: records its pid and its parent's, then does what the case needs.
fs::path FakeBrowser(const fs::path& folder, const std::string& body) {
    // In the script, $$ is the script's own pid, which belongs to the browser, and $PPID is its
    // parent, the converter; the case's commands follow. A body starting with exec keeps that pid
    // for the program it runs.
    fs::path script = folder / "fake-chromium";
    WriteAll(script, "#!/bin/sh\necho $$ > \"" + (folder / "pids").string() + "\"\necho $PPID >> \"" +
                         (folder / "pids").string() + "\"\n" + body + "\n");
    // owner_all includes the execute bit, so the converter can start the script directly.
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

// Reads the recorded pids in order, first the browser and then the converter; when no file was
// written the list is empty.
std::vector<pid_t> RecordedPids(const fs::path& folder) {
    std::ifstream in(folder / "pids");
    std::vector<pid_t> pids;
    for (pid_t p; in >> p;) pids.push_back(p);
    return pids;
}

// Signal 0 only probes for the process. ESRCH means no such process, while EPERM would mean it
// still exists.
bool ProcessGone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

TEST(HtmlToPdf, FailuresExitNonZeroWithOneLineAndLeaveNothingBehind) {
    struct Case {
        const char* name;
        std::string browserBody;  // "" : no fake browser
        std::string chromium;     // value of SZT_CHROMIUM when no fake browser
        bool removePage;
        bool removeExportFolder;
        std::vector<std::string> extraArgs;
        std::string message;
    };
    // Each case causes one failure: a missing page or export folder, a rejected option, a missing
    // browser, a browser that fails, writes nothing, is killed or hangs past the timeout, or a
    // browser that reports success over a truncated PDF.
    const std::vector<Case> cases = {
        {"missing page", "", "/usr/bin/chromium", true, false, {}, "htmltopdf: cannot read the page "},
        {"missing export folder", "", "/bin/true", false, true, {}, "htmltopdf: cannot write into the folder"},
        {"unknown option", "", "/usr/bin/chromium", false, false, {"--zoom", "2"}, "htmltopdf: unknown option --zoom"},
        {"no browser", "", "/nonexistent/chromium", false, false, {}, "htmltopdf: Chromium not found at /nonexistent"},
        {"browser fails", "exit 3", "", false, false, {}, "htmltopdf: Chromium exited with status 3 without writing"},
        {"browser writes no PDF", "exit 0", "", false, false, {}, "htmltopdf: Chromium exited with status 0 without"},
        {"browser killed", "kill -9 $$", "", false, false, {}, "htmltopdf: Chromium was killed by signal 9"},
        {"browser hangs", "exec sleep 60", "", false, false, {}, "htmltopdf: Chromium did not finish within 1 s"},
        // A full disk: the browser reports success over a PDF cut short.
        {"browser writes a cut PDF",
         "for a; do case $a in --print-to-pdf=*) printf '%%PDF-1.4\\n1 0 obj' > \"${a#--print-to-pdf=}\";; esac; done",
         "", false, false, {}, "htmltopdf: Chromium wrote an incomplete PDF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workspace w;
        TempFolder scratch;
        // TMPDIR points at an empty scratch folder, so any temporary file the converter makes
        // there can be checked to be gone afterwards.
        ScopedEnv tmp("TMPDIR", scratch.path.string());
        std::string chromium = c.browserBody.empty() ? c.chromium : FakeBrowser(w.root.path, c.browserBody).string();
        ScopedEnv browser("SZT_CHROMIUM", chromium);
        // A one-second limit makes the hanging-browser case end after about a second instead of
        // sixty.
        ScopedEnv timeout("SZT_HTMLTOPDF_TIMEOUT", "1");
        if (c.removePage) fs::remove(w.page);
        if (c.removeExportFolder) fs::remove(w.exports);
        std::set<std::string> before = Listing(w.pages);
        fs::path pdf = w.exports / "out.pdf";
        std::vector<std::string> argv = w.Command(pdf);
        argv.insert(argv.begin() + 1, c.extraArgs.begin(), c.extraArgs.end());

        ToolRun r = RunTool(argv, w.root.path / "stderr.txt");
        EXPECT_EQ(r.run.outcome, ChildRun::Outcome::Exited);
        EXPECT_NE(r.run.status, 0);
        EXPECT_EQ(r.output.rfind(c.message, 0), 0u) << r.output;
        // Exactly one line of diagnostics is allowed, starting with htmltopdf as Fail writes it.
        EXPECT_EQ(Count(r.output, "\n"), 1) << r.output;
        EXPECT_FALSE(fs::exists(pdf));
        EXPECT_TRUE(c.removeExportFolder ? !fs::exists(w.exports) : fs::is_empty(w.exports));
        EXPECT_EQ(Listing(w.pages), before);
        EXPECT_TRUE(fs::is_empty(scratch.path));
        // Pids are recorded only in cases that run the script; each recorded browser and converter
        // must have ended.
        for (pid_t pid : RecordedPids(w.root.path)) EXPECT_TRUE(ProcessGone(pid)) << pid;
    }
}

TEST(HtmlToPdf, TerminatingTheConverterStopsItsBrowserAndCleansUp) {
    Workspace w;
    TempFolder scratch;
    ScopedEnv tmp("TMPDIR", scratch.path.string());
    ScopedEnv browser("SZT_CHROMIUM", FakeBrowser(w.root.path, "exec sleep 60").string());
    std::set<std::string> before = Listing(w.pages);
    fs::path pdf = w.exports / "out.pdf";

    // The converter runs on another thread so that this thread can signal it while RunTool waits.
    auto converter = std::async(std::launch::async, [&] { return RunTool(w.Command(pdf), w.root.path / "err.txt"); });
    std::vector<pid_t> pids;
    // Polls up to 500 times at 10 ms, about five seconds in all, until the script has written both
    // pids.
    for (int i = 0; i < 500 && pids.size() < 2; ++i) {
        std::this_thread::sleep_for(10ms);
        pids = RecordedPids(w.root.path);
    }
    ASSERT_EQ(pids.size(), 2u);
    pid_t browserPid = pids[0], converterPid = pids[1];
    // SIGTERM sets the converter's stop flag; the converter must then stop the browser, exit with
    // status 1 and print exactly the one line checked below.
    ASSERT_EQ(kill(converterPid, SIGTERM), 0);
    ToolRun r = converter.get();

    EXPECT_EQ(r.run.outcome, ChildRun::Outcome::Exited);
    EXPECT_EQ(r.run.status, 1);
    EXPECT_EQ(r.output, "htmltopdf: conversion interrupted; Chromium was stopped\n");
    EXPECT_TRUE(ProcessGone(browserPid));
    EXPECT_TRUE(fs::is_empty(w.exports));
    EXPECT_EQ(Listing(w.pages), before);
    EXPECT_TRUE(fs::is_empty(scratch.path));
}

TEST(HtmlToPdf, TheConverterStopsWhenItsStarterDies) {
    Workspace w;
    TempFolder scratch;
    ScopedEnv tmp("TMPDIR", scratch.path.string());
    ScopedEnv browser("SZT_CHROMIUM", FakeBrowser(w.root.path, "exec sleep 60").string());
    std::set<std::string> before = Listing(w.pages);
    fs::path pdf = w.exports / "out.pdf";
    // A starter that sets no parent-death signal of its own: a shell that starts the
    // converter and waits; it is then killed outright.
    std::vector<std::string> argv = {"/bin/sh", "-c", "\"$0\" \"$@\" & wait"};
    // The shell receives the converter path as $0 and its options as $@, starts the converter in
    // the background and waits for it.
    for (const std::string& a : w.Command(pdf)) argv.push_back(a);
    auto starter = std::async(std::launch::async, [&] { return RunTool(argv, w.root.path / "err.txt"); });
    std::vector<pid_t> pids;
    for (int i = 0; i < 500 && pids.size() < 2; ++i) {
        std::this_thread::sleep_for(10ms);
        pids = RecordedPids(w.root.path);
    }
    ASSERT_EQ(pids.size(), 2u);
    const pid_t browserPid = pids[0], converterPid = pids[1];
    const pid_t shellPid = getpgid(converterPid);  // RunChildProcess made the shell a group leader
    ASSERT_GT(shellPid, 0);
    // SIGKILL gives the shell no chance to pass anything on, so the converter is stopped only by
    // its parent-death signal, SIGTERM when the starter set none.
    ASSERT_EQ(kill(shellPid, SIGKILL), 0);
    // Returns once the shell is gone; the converter may still be cleaning up at this point.
    starter.get();
    // The converter cleans up once its browser is gone; on a busy machine that takes a moment.
    for (int i = 0; i < 500 && !(ProcessGone(browserPid) && fs::is_empty(w.exports) && fs::is_empty(scratch.path)); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(ProcessGone(browserPid));
    EXPECT_TRUE(fs::is_empty(w.exports)) << "no half document, no hidden copy";
    EXPECT_EQ(Listing(w.pages), before);
    EXPECT_TRUE(fs::is_empty(scratch.path));
}

}  // namespace
}  // namespace szt
