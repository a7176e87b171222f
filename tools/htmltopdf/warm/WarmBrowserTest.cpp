// The converter with the program's browser broker: pages printed through one warm browser are
// the documents a browser of their own prints, and a broker that is missing, refuses or dies
// costs only the time, never the document.
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "ChildProcess.h"
#include "testing/GbkLiteral.h"
#include "warm/BrokerProtocol.h"

namespace szt {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A fresh folder made by mkdtemp, removed with its contents when the object ends.
struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "szt-warm-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path); }
};

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Sets a variable for its scope, then restores the former value or unsets it when there was none.
struct ScopedEnv {
    std::string name;
    std::optional<std::string> old;
    ScopedEnv(std::string n, const std::string& value) : name(std::move(n)) {
        if (const char* v = getenv(name.c_str())) old = v;
        setenv(name.c_str(), value.c_str(), 1);
    }
    ~ScopedEnv() { old ? (void)setenv(name.c_str(), old->c_str(), 1) : (void)unsetenv(name.c_str()); }
};

struct ToolRun {
    ChildRun run;
    std::string output;
};

// Runs a program with a 180-second limit, its output going to outputFile, and returns the outcome
// with that output read back.
ToolRun RunTool(const std::vector<std::string>& argv, const fs::path& outputFile) {
    ToolRun r;
    r.run = RunChildProcess(argv, outputFile.string(), 180s, nullptr);
    r.output = ReadAll(outputFile);
    return r;
}

// Only a normal exit with status 0 passes; any other outcome fails.
bool Succeeded(const ToolRun& r) { return r.run.outcome == ChildRun::Outcome::Exited && r.run.status == 0; }

// Two GBK pages with a header, footer and outline, the second on two printed pages.
struct Pages {
    TempFolder root;
    fs::path pages = root.path / "temp";
    fs::path exports = root.path / "export";
    fs::path broker = root.path / "broker";
    std::string socket = (broker / "browser.sock").string();
    Pages() {
        fs::create_directories(pages);
        fs::create_directories(exports);
        fs::create_directory(broker);
        // Only the owner may enter the broker folder that holds the socket.
        chmod(broker.c_str(), 0700);
        const std::string head = "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                 "charset=GB2312\"/>\n</head>\n<body>\n";
        WriteAll(pages / "a.html", head + gbk("<h1>春天来了</h1>\n<p>小草绿了，柳树发芽。</p>\n") + "</body></html>\n");
        WriteAll(pages / "b.html", head + gbk("<h1>秋天</h1>\n<p>树叶黄了。</p>\n<p style=\"page-break-before:"
                                              "always\">第二页的字</p>\n") + "</body></html>\n");
    }
    // Every run converts with the same A4 size, margins, outline, header and footer; the footer's
    // [page] and [topage] show up in the text checked below.
    std::vector<std::string> Command(const std::string& page, const fs::path& pdf) const {
        return {SZT_HTMLTOPDF_EXE, "--engine", "chromium", "--page-size", "A4", "--margin-left", "8",
                "--margin-right", "8", "--margin-top", "6", "--margin-bottom", "6", "--outline",
                "--header-center", "[春天]", "--footer-center", "第[page]页/共[topage]页",
                (pages / page).string(), pdf.string()};
    }
};

// A stand-in browser that fails, so a conversion that succeeds did not use it; or one that
// writes a small complete PDF, for the fallback.
fs::path FakeBrowser(const fs::path& folder, bool writes) {
    // Each run appends its shell pid to browser-runs, so that file's existence shows a converter
    // started a browser of its own. With `writes` it writes "%PDF-1.4\n%%EOF\n" to the path after
    // --print-to-pdf= (shell printf turns %% into %); otherwise it exits with 3.
    fs::path script = folder / "fake-chromium";
    WriteAll(script, std::string("#!/bin/sh\necho $$ >> \"") + (folder / "browser-runs").string() + "\"\n" +
                         (writes ? "for a; do case $a in --print-to-pdf=*) printf '%%PDF-1.4\\n%%%%EOF\\n' > "
                                   "\"${a#--print-to-pdf=}\";; esac; done\nexit 0\n"
                                 : "exit 3\n"));
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

// The broker, started as the program's process runner starts it: in a process group of its own.
pid_t StartBroker(const std::string& socket) {
    pid_t pid = fork();
    if (pid == 0) {
        // setpgid runs in both child and parent so the group exists whichever runs first; the test
        // later checks that the whole group is gone.
        setpgid(0, 0);
        execl(SZT_BROWSER_BROKER_EXE, SZT_BROWSER_BROKER_EXE, socket.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    setpgid(pid, pid);
    return pid;
}

// Signal 0 to -group only probes for a process in that group; ESRCH means none is left.
bool GroupGone(pid_t group) { return kill(-group, 0) != 0 && errno == ESRCH; }

std::string Tool(const Pages& p, std::vector<std::string> argv, const std::string& log) {
    RunTool(argv, p.root.path / log);
    return ReadAll(p.root.path / log);
}

// Grey pixels of every page at 40 dpi.
std::vector<std::string> Raster(const Pages& p, const fs::path& pdf) {
    // pdftoppm writes one prefix-N.pgm per page, numbered from 1; the loop reads them until the
    // first missing one.
    const fs::path prefix = p.root.path / ("r-" + pdf.stem().string());
    RunTool({"/usr/bin/pdftoppm", "-r", "40", "-gray", pdf.string(), prefix.string()}, p.root.path / "ppm.log");
    std::vector<std::string> pages;
    for (int i = 1; fs::exists(prefix.string() + "-" + std::to_string(i) + ".pgm"); ++i)
        pages.push_back(ReadAll(prefix.string() + "-" + std::to_string(i) + ".pgm"));
    return pages;
}

TEST(WarmBrowser, DocumentsPrintedThroughOneBrokerAreThoseOfColdRuns) {
    if (access("/usr/bin/chromium", X_OK) != 0) GTEST_SKIP() << "/usr/bin/chromium is not installed";
    Pages p;
    const pid_t broker = StartBroker(p.socket);
    // Waits up to 5 s (500 × 10 ms) for the broker to create its socket.
    for (int i = 0; i < 500 && !fs::exists(p.socket); ++i) std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(fs::exists(p.socket));

    {
        // Only the broker may print: the converters' own browser would fail.
        ScopedEnv own("SZT_CHROMIUM", FakeBrowser(p.root.path, false).string());
        ScopedEnv warm(kBrowserBrokerVariable, p.socket);
        for (const char* page : {"a", "b"}) {
            ToolRun r = RunTool(p.Command(std::string(page) + ".html", p.exports / (std::string(page) + "-warm.pdf")),
                                p.root.path / "warm.log");
            EXPECT_TRUE(Succeeded(r)) << page << ": " << r.output;
            // Empty output means the converter printed no fallback line.
            EXPECT_EQ(r.output, "");
        }
        EXPECT_FALSE(fs::exists(p.root.path / "browser-runs")) << "a converter started a browser of its own";
    }
    // With both variables restored, the converter prints the reference documents without the
    // broker.
    for (const char* page : {"a", "b"}) {
        ToolRun r = RunTool(p.Command(std::string(page) + ".html", p.exports / (std::string(page) + "-cold.pdf")),
                            p.root.path / "cold.log");
        ASSERT_TRUE(Succeeded(r)) << r.output;
    }

    for (const std::string page : {"a", "b"}) {
        SCOPED_TRACE(page);
        const fs::path warm = p.exports / (page + "-warm.pdf"), cold = p.exports / (page + "-cold.pdf");
        const std::string text = Tool(p, {"/usr/bin/pdftotext", "-enc", "UTF-8", warm.string(), "-"}, "tw.log");
        EXPECT_EQ(text, Tool(p, {"/usr/bin/pdftotext", "-enc", "UTF-8", cold.string(), "-"}, "tc.log"));
        EXPECT_NE(text.find("第1页/共"), std::string::npos) << text;
        std::string info = Tool(p, {"/usr/bin/pdfinfo", warm.string()}, "iw.log");
        // pdfinfo pads the count to a fixed column; a has one page and b two, the second forced by
        // page-break-before.
        EXPECT_NE(info.find(page == "a" ? "Pages:           1\n" : "Pages:           2\n"), std::string::npos) << info;
        std::vector<std::string> warmPages = Raster(p, warm), coldPages = Raster(p, cold);
        ASSERT_EQ(warmPages.size(), coldPages.size());
        for (size_t i = 0; i < warmPages.size(); ++i) {
            ASSERT_EQ(warmPages[i].size(), coldPages[i].size());
            size_t differing = 0;
            for (size_t k = 0; k < warmPages[i].size(); ++k)
                differing += std::abs(int(uint8_t(warmPages[i][k])) - int(uint8_t(coldPages[i][k]))) > 16;
            EXPECT_LE(differing * 200, warmPages[i].size()) << "page " << i + 1 << ": " << differing << " pixels differ";
        }
    }

    // Ending the broker ends its browser, and nothing of either is left.
    ASSERT_EQ(kill(broker, SIGTERM), 0);
    int status = 0;
    waitpid(broker, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    for (int i = 0; i < 500 && !GroupGone(broker); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(GroupGone(broker));
    EXPECT_FALSE(fs::exists(p.socket));
    EXPECT_FALSE(fs::exists(p.broker / "profile"));
}

// A broker stand-in on the socket that answers each connection as the case says.
void FakeBroker(int listening, const std::string& answer) {
    // One connection is accepted and its request read before answering; MSG_NOSIGNAL keeps a
    // converter that already closed from raising SIGPIPE in the test.
    const int connection = accept(listening, nullptr, nullptr);
    if (connection < 0) return;
    ReadPrintRequest(connection, std::chrono::steady_clock::now() + 5s);
    if (!answer.empty()) (void)!send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(connection);
}

TEST(WarmBrowser, WithoutAnAnswerFromTheBrokerTheConverterPrintsWithItsOwnBrowser) {
    struct Case {
        const char* name;
        bool listening;
        std::string answer;
        std::string message;  // the converter's one line; "" for none
    };
    // Each case gives what the fake broker sends and the one line the converter must print; an
    // empty answer closes the connection without a word.
    const std::vector<Case> cases = {
        {"no broker", false, "", ""},
        {"broker refuses", true, "error refused: another user\n",
         "htmltopdf: the browser broker failed: refused: another user; printing with a browser of its own\n"},
        {"broker dies before answering", true, "",
         "htmltopdf: the browser broker ended before answering; printing with a browser of its own\n"},
        {"broker sends a cut PDF", true, "pdf 9\n%PDF-1.4\n",
         "htmltopdf: its PDF was incomplete; printing with a browser of its own\n"},
        {"broker talks nonsense", true, "hello\n",
         "htmltopdf: the browser broker's answer is malformed; printing with a browser of its own\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pages p;
        ScopedEnv own("SZT_CHROMIUM", FakeBrowser(p.root.path, true).string());
        ScopedEnv warm(kBrowserBrokerVariable, p.socket);
        std::string error;
        // -1 stands for no socket at all, so the converter finds nothing to connect to.
        const int listening = c.listening ? ListenAt(p.socket, error) : -1;
        std::thread broker;
        if (c.listening) {
            ASSERT_GE(listening, 0) << error;
            broker = std::thread(FakeBroker, listening, c.answer);
        }
        const fs::path pdf = p.exports / "a.pdf";
        ToolRun r = RunTool(p.Command("a.html", pdf), p.root.path / "convert.log");
        if (broker.joinable()) broker.join();
        if (listening >= 0) close(listening);

        EXPECT_TRUE(Succeeded(r)) << r.output;
        EXPECT_EQ(r.output, c.message);
        // Only the fake browser writes these exact bytes, so the document came from the fallback
        // and not from the broker's answer.
        EXPECT_EQ(ReadAll(pdf), "%PDF-1.4\n%%EOF\n");
        EXPECT_TRUE(fs::exists(p.root.path / "browser-runs"));
        // Only a missing broker is asked for; one that answered is there already.
        EXPECT_EQ(fs::exists(p.broker / kBrokerWantedName), !c.listening);
    }
}

}  // namespace
}  // namespace szt
