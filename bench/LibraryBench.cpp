// The text library on the 811 built-in texts of this build's MainText.data, with a user
// library of 1,000 titles. Targets: the tree roots < 20 ms, a two-keyword search < 20 ms,
// saving a 20 KB text < 30 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "store/Database.h"
#include "store/TextLibrary.h"
#include "text/Encoding.h"

namespace szt {
namespace {

namespace fs = std::filesystem;

/// A program folder holding the build's built-in library and a user library of 1,000 texts.
class LibraryFolder {
public:
    // The folder is named after the process id, and each benchmark builds its own in turn; this
    // works because the destructor removes the folder before the next benchmark creates it again.
    LibraryFolder() : root_(fs::temp_directory_path() / ("szt-library-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(root_ / "AppData/Common");
        fs::create_directories(root_ / "AppData/UserData");
        const fs::path builtIn = fs::path(SZT_PROGRAM_FOLDER) / "AppData/Common/MainText.data";
        // When the build has no MainText.data, the folder stays without libraries and every
        // benchmark skips on `Ok()`.
        ok_ = fs::exists(builtIn);
        if (!ok_) return;
        fs::copy_file(builtIn, root_ / "AppData/Common/MainText.data");
        auto db = Database::Open((root_ / "AppData/UserData/UserTxtDbFile.data").string(), OpenMode::ReadWriteCreate);
        db->Execute("create table tablename(strkeyword text primary key, strcontent text);");
        // All 1,000 inserts run in one transaction, so building the user library costs one commit
        // rather than a thousand.
        db->Execute("begin;");
        // Titles are grouped 50 to a unit: i = 120 gives "用户资料库+第2单元+春天的故事120", so units run from
        // 0 to 19. Every text has the same content.
        for (int i = 0; i < 1000; ++i)
            db->Execute("insert into tablename values(?, ?);",
                        {"用户资料库+第" + std::to_string(i / 50) + "单元+春天的故事" + std::to_string(i), "春天来了。"});
        db->Execute("commit;");
    }
    // Removes the whole temporary tree, both libraries included.
    ~LibraryFolder() { fs::remove_all(root_); }
    bool Ok() const { return ok_; }
    // Callers get the path with a trailing slash, the form PathTable is given here.
    std::string Path() const { return root_.string() + "/"; }

private:
    fs::path root_;
    bool ok_ = false;
};

void BM_TreeRoots(benchmark::State& state) {
    LibraryFolder folder;
    if (!folder.Ok()) return state.SkipWithError("no MainText.data in the build's program folder");
    PathTable paths(folder.Path());
    TextLibrary library(paths);
    size_t roots = 0;
    // Only the number of roots is kept, so the call cannot be skipped and its result still shows
    // in the label.
    for (auto _ : state) roots = library.Roots()->size();
    state.SetLabel(std::to_string(roots) + " roots from 811 texts (target < 20 ms)");
}
BENCHMARK(BM_TreeRoots)->Unit(benchmark::kMillisecond);

void BM_TwoKeywordSearch(benchmark::State& state) {
    LibraryFolder folder;
    if (!folder.Ok()) return state.SkipWithError("no MainText.data in the build's program folder");
    PathTable paths(folder.Path());
    TextLibrary library(paths);
    // The two keywords are handed to the search in GBK.
    const std::vector<std::string> words{Utf8ToGbk("春"), Utf8ToGbk("故事")};
    size_t found = 0;
    for (auto _ : state) found = library.Search(words)->size();
    state.SetLabel(std::to_string(found) + " of 811 built-in and 1,000 user titles (target < 20 ms)");
}
BENCHMARK(BM_TwoKeywordSearch)->Unit(benchmark::kMillisecond);

void BM_Save20KB(benchmark::State& state) {
    LibraryFolder folder;
    if (!folder.Ok()) return state.SkipWithError("no MainText.data in the build's program folder");
    PathTable paths(folder.Path());
    TextLibrary library(paths);
    // The sentence is repeated until the text reaches at least 20 KB, so it can be slightly
    // larger.
    std::string text;
    while (text.size() < 20 * 1024) text += Utf8ToGbk("春天来了，小草从地里钻出来，绿绿的，嫩嫩的。\n");
    // The title stays the same in every iteration. After the first save, each later one replaces
    // the stored text.
    for (auto _ : state) library.Save(Utf8ToGbk("我的课文+春天"), text);
    state.SetLabel("a 20 KB text replacing its earlier version (target < 30 ms)");
}
BENCHMARK(BM_Save20KB)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace szt

BENCHMARK_MAIN();
