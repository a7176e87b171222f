// The built-in writer against the browser: every sheet of two lessons exported with the
// program's own command, each document written by both, rasterised and compared page by page.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>

#include "ChildProcess.h"

namespace szt {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Run {
    int status = -1;
    std::string output;
};

Run RunTool(const std::vector<std::string>& argv, const fs::path& log) {
    ChildRun run = RunChildProcess(argv, log.string(), 600s, nullptr);
    return {run.outcome == ChildRun::Outcome::Exited ? run.status : -1, ReadAll(log)};
}

// A program folder of its own over the build's reference data, whose converter writes each
// document twice: with the built-in writer (forced, so a page it declines fails the export)
// and with Chromium beside it as NAME.chromium.pdf (through the run's warm browser once a
// conversion of the run asked for it).
struct ProgramFolder {
    fs::path root;
    explicit ProgramFolder(const fs::path& app) {
        std::string pattern = (fs::temp_directory_path() / "szt-fidelity-XXXXXX").string();
        root = mkdtemp(pattern.data());
        fs::create_directories(root / "AppData/Tools");
        fs::create_directories(root / "AppData/temp/png");
        fs::create_directories(root / "ExportFileFolder");
        for (const char* shared : {"Common", "Resource", "UserData"})
            fs::create_directory_symlink(app / "AppData" / shared, root / "AppData" / shared);
        for (const auto& entry : fs::directory_iterator(app / "AppData/temp"))
            if (entry.is_regular_file() && entry.path().extension() == ".png")
                fs::copy_file(entry.path(), root / "AppData/temp" / entry.path().filename());
        const fs::path converter = root / "AppData/Tools/wkhtmltopdf";
        std::ofstream(converter) << "#!/bin/bash\n"
                                    "real='" << (app / "AppData/Tools/wkhtmltopdf").string() << "'\n"
                                    "\"$real\" --engine chromium \"${@:1:$#-1}\" \"${@: -1}.chromium.pdf\" || exit $?\n"
                                    "exec \"$real\" --engine native \"$@\"\n";
        fs::permissions(converter, fs::perms::owner_all);
        // The Chromium side of a run's later documents goes through the program's warm browser.
        fs::create_symlink(app / "AppData/Tools/szt-browser-broker", root / "AppData/Tools/szt-browser-broker");
    }
    ~ProgramFolder() {
        if (Env("SZT_FIDELITY_KEEP").empty()) fs::remove_all(root);
        else std::cout << "kept " << root << "\n";
    }
};

struct Gray {
    int width = 0, height = 0;
    std::string pixels;
};

std::optional<Gray> ReadPgm(const fs::path& path) {
    std::istringstream in(ReadAll(path));
    std::string magic;
    Gray g;
    int maxValue = 0;
    in >> magic >> g.width >> g.height >> maxValue;
    in.get();
    if (magic != "P5" || maxValue != 255 || g.width <= 0 || g.height <= 0) return std::nullopt;
    g.pixels.resize(static_cast<size_t>(g.width) * g.height);
    in.read(g.pixels.data(), static_cast<std::streamsize>(g.pixels.size()));
    if (!in) return std::nullopt;
    return g;
}

// Processes whose command line names `path`: the warm browser's broker and browser of a run
// whose temporary folder it is.
std::vector<std::string> ProcessesNaming(const fs::path& path) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        std::string cmdline = ReadAll(entry.path() / "cmdline");
        std::replace(cmdline.begin(), cmdline.end(), '\0', ' ');
        if (cmdline.find(path.string()) != std::string::npos) found.push_back(cmdline);
    }
    return found;
}

// The pages of a PDF as grey images at a low resolution.
std::vector<Gray> Rasterise(const fs::path& pdf, const fs::path& folder, const std::string& stem) {
    const Run r = RunTool({"/usr/bin/pdftoppm", "-r", "50", "-gray", pdf.string(), (folder / stem).string()},
                          folder / (stem + ".log"));
    EXPECT_EQ(r.status, 0) << r.output;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind(stem + "-", 0) == 0 && e.path().extension() == ".pgm")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<Gray> pages;
    for (const fs::path& f : files) {
        std::optional<Gray> g = ReadPgm(f);
        EXPECT_TRUE(g.has_value()) << f;
        if (g) pages.push_back(std::move(*g));
    }
    return pages;
}

// Share of pixels whose grey levels differ by more than a small tolerance: anti-aliasing of
// text and image edges may differ a little, a missing, moved or scaled cell may not.
double DifferingShare(const Gray& a, const Gray& b) {
    constexpr int kTolerance = 48;
    size_t differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        if (std::abs(static_cast<unsigned char>(a.pixels[i]) - static_cast<unsigned char>(b.pixels[i])) > kTolerance)
            ++differing;
    return static_cast<double>(differing) / static_cast<double>(a.pixels.size());
}

// The same page blurred by a 3 x 3 box: text drawn from the same outlines by two rasterisers
// (the browser embeds the font, the built-in writer its glyph outlines) differs at the glyph
// edges; a missing, moved or scaled glyph or picture still differs after the blur.
Gray Blurred(const Gray& g) {
    Gray out = g;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            int sum = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    if (xx < 0 || yy < 0 || xx >= g.width || yy >= g.height) continue;
                    sum += static_cast<unsigned char>(g.pixels[static_cast<size_t>(yy) * g.width + xx]);
                    ++n;
                }
            out.pixels[static_cast<size_t>(y) * g.width + x] = static_cast<char>(sum / n);
        }
    return out;
}

struct Exporting {
    fs::path app;
    fs::path runTemp;
    std::unique_ptr<ProgramFolder> folder;
};

// A program folder over the build's data, or none (the test skipped) without data or tools.
std::optional<Exporting> StartExporting() {
    const fs::path build = Env("SZT_BUILD_DIR");
    const fs::path app = build / "app";
    if (build.empty() || !fs::exists(app / "AppData/Common/PinYinPng.data")) return std::nullopt;
    if (!fs::exists("/usr/bin/chromium") || !fs::exists("/usr/bin/pdftoppm")) return std::nullopt;
    Exporting e{app, {}, std::make_unique<ProgramFolder>(app)};
    // The runs' warm browser lives in a temporary folder of its own, which goes with the run.
    e.runTemp = e.folder->root / "tmp";
    fs::create_directory(e.runTemp);
    setenv("TMPDIR", e.runTemp.c_str(), 1);
    return e;
}

// Runs one export and compares every PDF it names with its Chromium twin. `textHeavy`
// documents (the placed pages of a test) are compared after a blur as well as before, where
// their text edges may differ a little more.
int ExportAndCompare(Exporting& e, const std::vector<std::string>& argv, const std::string& kind, int documents,
                     bool textHeavy) {
    const Run exported = RunTool(argv, e.folder->root / (kind + ".log"));
    EXPECT_EQ(exported.status, 0) << exported.output;
    EXPECT_TRUE(fs::is_empty(e.runTemp)) << "the run left its warm browser's folder";
    EXPECT_EQ(ProcessesNaming(e.runTemp), std::vector<std::string>{}) << "the run left its warm browser running";
    std::istringstream paths(exported.output);
    for (std::string line; std::getline(paths, line);) {
        if (line.size() < 4 || line.compare(line.size() - 4, 4, ".pdf") != 0 || line[0] != '/') continue;
        SCOPED_TRACE(line);
        const std::string stem = kind + std::to_string(documents++);
        std::vector<Gray> native = Rasterise(line, e.folder->root, stem + "n");
        std::vector<Gray> browser = Rasterise(line + ".chromium.pdf", e.folder->root, stem + "c");
        EXPECT_EQ(native.size(), browser.size()) << "page counts differ";
        EXPECT_FALSE(native.empty());
        double worst = 0, worstBlurred = 0;
        for (size_t p = 0; p < std::min(native.size(), browser.size()); ++p) {
            if (native[p].width != browser[p].width || native[p].height != browser[p].height) {
                ADD_FAILURE() << "page " << p + 1 << " sizes differ";
                continue;
            }
            const double share = DifferingShare(native[p], browser[p]);
            worst = std::max(worst, share);
            if (textHeavy) {
                const double blurred = DifferingShare(Blurred(native[p]), Blurred(browser[p]));
                worstBlurred = std::max(worstBlurred, blurred);
                EXPECT_LE(share, 0.015) << "page " << p + 1;
                EXPECT_LE(blurred, 0.002) << "page " << p + 1 << " blurred";
            } else {
                EXPECT_LE(share, 0.005) << "page " << p + 1;
            }
        }
        std::printf("%-50s %2zu page(s), worst page %.3f%% of pixels differ", fs::path(line).filename().c_str(),
                    native.size(), 100 * worst);
        if (textHeavy) std::printf(", %.3f%% blurred", 100 * worstBlurred);
        std::printf("\n");
    }
    return documents;
}

void CompareEverySheet(const std::string& lessonFile, const std::vector<std::string>& extraCopybookArgs) {
    std::optional<Exporting> e = StartExporting();
    if (!e) GTEST_SKIP() << "no reference data (run scripts/build-data), Chromium or pdftoppm";
    const fs::path lesson = fs::path(Env("SZT_SOURCE_DIR")) / lessonFile;
    const std::vector<std::pair<std::string, bool>> kinds = {
        {"look-pinyin", false}, {"look-character", false}, {"fill-in", false}, {"tracing-rows", false},
        {"sentence", false},    {"copybook", true},        {"tracing-copybook", true}, {"tracing-grid", true},
        {"name", false}};
    int documents = 0;
    for (const auto& [kind, copybook] : kinds) {
        SCOPED_TRACE(kind);
        std::vector<std::string> argv = {(e->app / "shizitie-cli").string(), "--program-folder", e->folder->root.string(),
                                         "export", "--sheet", kind, "--ignore-polyphones"};
        if (copybook) argv.insert(argv.end(), extraCopybookArgs.begin(), extraCopybookArgs.end());
        argv.push_back(lesson.string());
        documents = ExportAndCompare(*e, argv, kind, documents, false);
    }
    EXPECT_GE(documents, 12);
    unsetenv("TMPDIR");
}

TEST(Fidelity, EverySheetOfTheSampleLesson) { CompareEverySheet("examples/sample-lesson.txt", {}); }

// Prose with quotes and digits, and a poem with a rare character (绦); the copybooks with
// their stroke pictures.
TEST(Fidelity, EverySheetOfAProseAndPoemLessonWithStrokePictures) {
    CompareEverySheet("tools/htmltopdf/testdata/autumn-lesson.txt", {"--stroke-pictures"});
}


// The printed test and its key: placed pages of text lines and pictures.
TEST(Fidelity, TheTestSheetAndItsKeyOfTheSampleLesson) {
    std::optional<Exporting> e = StartExporting();
    if (!e) GTEST_SKIP() << "no reference data (run scripts/build-data), Chromium or pdftoppm";
    const fs::path lesson = fs::path(Env("SZT_SOURCE_DIR")) / "examples/sample-lesson.txt";
    const int documents = ExportAndCompare(*e, {(e->app / "shizitie-cli").string(), "--program-folder",
                                                e->folder->root.string(), "test-sheet", "--count", "20", lesson.string()},
                                           "test-sheet", 0, true);
    EXPECT_EQ(documents, 2);
    unsetenv("TMPDIR");
}

}  // namespace
}  // namespace szt
