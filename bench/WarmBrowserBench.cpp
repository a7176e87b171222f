// The warm browser against a browser per document, on the Chromium path (the pages the
// converter's built-in writer does not print, or SZT_HTMLTOPDF_ENGINE=chromium), warm and
// cold taken in turn within each iteration so that both see the same machine load.
//
// BM_SheetAndAnswerChromium: a whole `shizitie-cli export` of the sample lesson as
// 看拼音写汉字 with its answer sheet, the program's broker on (warm_s) and off
// (SZT_WARM_BROWSER=0, cold_s).
// BM_Batch3Chromium: three pages (1, 2 and 3 printed pages of image cells and text) converted
// one after another as a program run does: through one broker started for the batch, its
// start included (warm_s), and with a browser per page (cold_s).
//
// Counters: warm_s, cold_s per export or batch, and cold_over_warm.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchProgramFolder.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kApp = SZT_PROGRAM_FOLDER;

// A program folder of its own over the built stores, with the build's converter and broker.
struct ProgramFolder : szt::bench::BenchProgramFolder {
    ProgramFolder() : BenchProgramFolder(kApp, {"wkhtmltopdf", "szt-browser-broker"}) {}
};

// Spawns argv with `environment` added; returns its pid, or -1.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    std::vector<char*> cargv, envp;
    for (const auto& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
    cargv.push_back(nullptr);
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, cargv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

bool Succeeds(pid_t pid) {
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

bool Ready(benchmark::State& state) {
    if (fs::exists(kApp / "AppData/Common/PinYinPng.data") && fs::exists("/usr/bin/chromium")) return true;
    state.SkipWithError("needs the reference data (scripts/build-data) and Chromium");
    return false;
}

void Report(benchmark::State& state, double warm, double cold, int n) {
    state.counters["warm_s"] = warm / n;
    state.counters["cold_s"] = cold / n;
    state.counters["cold_over_warm"] = cold / warm;
}

void BM_SheetAndAnswerChromium(benchmark::State& state) {
    if (!Ready(state)) return;
    ProgramFolder folder;
    const std::vector<std::string> argv = {(kApp / "shizitie-cli").string(), "--program-folder", folder.root.string(),
                                           "export", "--sheet", "look-pinyin", "--ignore-polyphones",
                                           SZT_SOURCE_FOLDER "/examples/sample-lesson.txt"};
    double warm = 0, cold = 0;
    int n = 0;
    for (auto _ : state) {
        double thisWarm = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool warmTurn = (turn + n) % 2 == 0;  // the order alternates
            fs::remove_all(folder.root / "ExportFileFolder");
            fs::create_directories(folder.root / "ExportFileFolder");
            std::vector<std::string> environment = {"SZT_HTMLTOPDF_ENGINE=chromium"};
            if (!warmTurn) environment.push_back("SZT_WARM_BROWSER=0");
            const auto start = Clock::now();
            if (!Succeeds(Spawn(argv, environment))) {
                state.SkipWithError("an export failed");
                return;
            }
            const double seconds = Seconds(start);
            (warmTurn ? warm : cold) += seconds;
            if (warmTurn) thisWarm = seconds;
        }
        ++n;
        state.SetIterationTime(thisWarm);
    }
    Report(state, warm, cold, n);
}
BENCHMARK(BM_SheetAndAnswerChromium)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A page of `rows` rows of ten image cells, a pinyin line above each, 12 rows to a page.
std::string BatchPage(int pages) {
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body>\n<p>春天来了，小草绿了。</p>\n";
    for (int row = 0; row < pages * 12; ++row) {
        html += "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr>";
        for (int cell = 0; cell < 10; ++cell) html += "<td><img src=\"HanZiGrid.png\" width=56px height=56px /></td>";
        html += "</tr></table>\n";
    }
    return html + "</body></html>\n";
}

void BM_Batch3Chromium(benchmark::State& state) {
    if (!Ready(state)) return;
    ProgramFolder folder;
    const fs::path temp = folder.root / "AppData/temp";
    for (int pages = 1; pages <= 3; ++pages)
        std::ofstream(temp / ("batch" + std::to_string(pages) + ".html")) << BatchPage(pages);
    auto convert = [&](int pages, const std::vector<std::string>& environment) {
        const std::string page = (temp / ("batch" + std::to_string(pages) + ".html")).string();
        return Succeeds(Spawn({(kApp / "AppData/Tools/wkhtmltopdf").string(), "--engine", "chromium", "--page-size",
                               "A4", "-L", "8", "-R", "8", "-T", "6", "-B", "6", "--outline", "--header-center",
                               "[batch]", "--footer-center", "第[page]页/共[topage]页", page,
                               (folder.root / "ExportFileFolder" / ("batch" + std::to_string(pages) + ".pdf")).string()},
                              environment));
    };
    double warm = 0, cold = 0;
    int n = 0;
    for (auto _ : state) {
        double thisWarm = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool warmTurn = (turn + n) % 2 == 0;
            const auto start = Clock::now();
            bool ok = true;
            if (warmTurn) {
                // As the program does: a private folder, the broker, its socket for the converters.
                std::string pattern = (fs::temp_directory_path() / "szt-browser-XXXXXX").string();
                const fs::path brokerFolder = mkdtemp(pattern.data());
                const std::string socket = (brokerFolder / "browser.sock").string();
                const pid_t broker = Spawn({(kApp / "AppData/Tools/szt-browser-broker").string(), socket}, {});
                while (broker > 0 && !fs::exists(socket) && Seconds(start) < 5)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                for (int pages = 1; pages <= 3 && ok; ++pages) ok = convert(pages, {"SZT_BROWSER_BROKER=" + socket});
                if (broker > 0) {
                    kill(broker, SIGTERM);
                    waitpid(broker, nullptr, 0);
                }
                fs::remove_all(brokerFolder);
            } else {
                for (int pages = 1; pages <= 3 && ok; ++pages) ok = convert(pages, {});
            }
            if (!ok) {
                state.SkipWithError("a conversion failed");
                return;
            }
            const double seconds = Seconds(start);
            (warmTurn ? warm : cold) += seconds;
            if (warmTurn) thisWarm = seconds;
        }
        ++n;
        state.SetIterationTime(thisWarm);
    }
    Report(state, warm, cold, n);
}
BENCHMARK(BM_Batch3Chromium)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
