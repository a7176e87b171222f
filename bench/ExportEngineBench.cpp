// Whole exports through shizitie-cli on the build's reference data, the converter's built-in
// writer against Chromium, taken in turn within each iteration so that both see the same
// machine load. Goals for the built-in writer: at most 0.05 s a page plus 0.3 s an export,
// and a 13-page copybook in under 2 s.
//
// BM_LookPinyinSheetAndAnswer: the sample lesson as 看拼音写汉字 (1 page) with its answer sheet.
// BM_Copybook13Pages: a 字帖 of the first 190 characters of the character records (13 pages).
// BM_TestSheet20AndKey: test-sheet of 20 questions on the sample lesson with its answer key
// (3 pages and 1); goal for the built-in writer: the whole CLI run under 1.5 s.
//
// Counters: native_s and chromium_s per export (the iteration time is the native one),
// chromium_over_native, native_s_per_page and native_fixed_s (the export's time beyond
// 0.05 s a page), native_cpu_s and chromium_cpu_s (processor time of the CLI run and its
// converters).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BenchProgramFolder.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kApp = SZT_PROGRAM_FOLDER;

// A program folder of its own over the built stores, so nothing is written into the build's.
struct ProgramFolder : szt::bench::BenchProgramFolder {
    ProgramFolder() : BenchProgramFolder(kApp, {"wkhtmltopdf"}) {}
};

struct ExportTime {
    double wall = -1;  ///< seconds of the whole CLI run, -1 when it failed
    double cpu = 0;    ///< processor seconds of the CLI and the converters it waited for
};

// Runs shizitie-cli with `args` and the engine chosen.
ExportTime TimeExport(const ProgramFolder& f, const std::string& engine, const std::vector<std::string>& args) {
    fs::remove_all(f.root / "ExportFileFolder");
    fs::create_directories(f.root / "ExportFileFolder");
    std::vector<std::string> argv = {(kApp / "shizitie-cli").string(), "--program-folder", f.root.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    setenv("SZT_HTMLTOPDF_ENGINE", engine.c_str(), 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    int status = 0;
    rusage usage{};
    const bool ran = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, cargv.data(), environ) == 0 &&
                     wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    unsetenv("SZT_HTMLTOPDF_ENGINE");
    auto cpu = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {ran ? seconds : -1, cpu(usage.ru_utime) + cpu(usage.ru_stime)};
}

void CompareEngines(benchmark::State& state, const std::vector<std::string>& args, int pages) {
    if (!fs::exists(kApp / "AppData/Common/PinYinPng.data") || !fs::exists("/usr/bin/chromium")) {
        state.SkipWithError("needs the reference data (scripts/build-data) and Chromium");
        return;
    }
    ProgramFolder folder;
    double native = 0, chromium = 0, nativeCpu = 0, chromiumCpu = 0;
    int n = 0;
    for (auto _ : state) {
        // Taken in turn, the order alternating.
        ExportTime a, b;
        if (n % 2 == 0) {
            a = TimeExport(folder, "native", args);
            b = TimeExport(folder, "chromium", args);
        } else {
            b = TimeExport(folder, "chromium", args);
            a = TimeExport(folder, "native", args);
        }
        if (a.wall < 0 || b.wall < 0) {
            state.SkipWithError("an export failed");
            return;
        }
        state.SetIterationTime(a.wall);
        native += a.wall;
        chromium += b.wall;
        nativeCpu += a.cpu;
        chromiumCpu += b.cpu;
        ++n;
    }
    native /= n;
    chromium /= n;
    state.counters["pages"] = pages;
    state.counters["native_s"] = native;
    state.counters["chromium_s"] = chromium;
    state.counters["chromium_over_native"] = chromium / native;
    state.counters["native_s_per_page"] = native / pages;
    state.counters["native_fixed_s"] = native - 0.05 * pages;
    // Processor time does not grow with other work on the machine, as the wall time does.
    state.counters["native_cpu_s"] = nativeCpu / n;
    state.counters["chromium_cpu_s"] = chromiumCpu / n;
}

void BM_LookPinyinSheetAndAnswer(benchmark::State& state) {
    CompareEngines(state,
                   {"export", "--sheet", "look-pinyin", "--ignore-polyphones", SZT_SOURCE_FOLDER "/examples/sample-lesson.txt"},
                   2);
}
BENCHMARK(BM_LookPinyinSheetAndAnswer)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// 190 distinct characters at 15 blocks a page.
void BM_Copybook13Pages(benchmark::State& state) {
    const fs::path lesson = fs::temp_directory_path() / "szt-export-bench-copybook.txt";
    {
        std::ifstream in(kApp / "AppData/Common/HanZiInfo.data", std::ios::binary);
        std::ofstream out(lesson, std::ios::binary);
        std::string line;
        for (int k = 0; k < 190 * 6 && std::getline(in, line); ++k)
            if (k % 6 == 0) out << line << "\n";
    }
    CompareEngines(state, {"--encoding", "gbk", "export", "--sheet", "copybook", "--ignore-polyphones", "--title", "bench",
                           lesson.string()},
                   13);
    fs::remove(lesson);
}
BENCHMARK(BM_Copybook13Pages)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_TestSheet20AndKey(benchmark::State& state) {
    CompareEngines(state, {"test-sheet", "--count", "20", SZT_SOURCE_FOLDER "/examples/sample-lesson.txt"}, 4);
}
BENCHMARK(BM_TestSheet20AndKey)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
