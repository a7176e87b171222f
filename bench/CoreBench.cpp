// Speed of the text core on generated reference data of realistic size.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "PinyinData.h"
#include "store/ReferenceLists.h"
#include "text/Encoding.h"
#include "text/Extraction.h"

namespace szt {
namespace {

using bench::GbkCharacters;

// Each record is six lines: the character, then the five fields "pin", "r", "5", "" and "". So
// 8,000 records make 48,000 lines.
std::vector<std::string> CharInfoLines(size_t records) {
    std::vector<std::string> lines;
    for (const auto& c : GbkCharacters(records)) {
        lines.push_back(c);
        lines.insert(lines.end(), {"pin", "r", "5", "", ""});
    }
    return lines;
}

// The loop adds two-byte pieces until two more would pass `bytes`. rng() % 12 is zero about one
// time in twelve, and then a full-width comma is added. Otherwise one of the first `alphabet`
// characters is added, picked by a second draw.
std::string LessonText(size_t bytes, size_t alphabet, unsigned seed) {
    auto chars = GbkCharacters(alphabet);
    std::mt19937 rng(seed);
    std::string text;
    while (text.size() + 2 <= bytes) text += rng() % 12 ? chars[rng() % chars.size()] : Utf8ToGbk("，");
    return text;
}

std::vector<std::string> DictionaryWords(size_t count) {
    auto chars = GbkCharacters(3500);
    std::mt19937 rng(5);
    std::vector<std::string> words;
    for (size_t i = 0; i < count; ++i) {
        // Six draws in ten give a two-character word. Otherwise the word has 2 + rng() % 3
        // characters, for example 2 + 1 = 3.
        size_t len = 2 + (rng() % 10 < 6 ? 0 : rng() % 3);
        std::string w;
        for (size_t k = 0; k < len; ++k) w += chars[rng() % chars.size()];
        words.push_back(w);
    }
    // Longer words come first. Words of equal length keep their generated order, and with the
    // fixed seed the list is the same on every run.
    std::stable_sort(words.begin(), words.end(), [](auto& a, auto& b) { return a.size() > b.size(); });
    return words;
}

void BM_ExtractCharacters(benchmark::State& state) {
    auto lines = CharInfoLines(8000);
    std::string text = LessonText(100000, 5000, 1);
    for (auto _ : state) benchmark::DoNotOptimize(ExtractCharacters(text, lines));
    state.SetLabel("100,000-byte text, 8,000 records (target < 5 ms)");
}
BENCHMARK(BM_ExtractCharacters)->Unit(benchmark::kMillisecond);

void BM_PhraseScan(benchmark::State& state) {
    auto words = DictionaryWords(120000);
    PhraseIndex index;
    // The index is built once, before the timed loop, so only ScanPhrases is timed.
    index.Build(words);
    std::string text = LessonText(10000, 1200, 2);
    for (auto _ : state) benchmark::DoNotOptimize(ScanPhrases(text, words, index));
    state.SetLabel("10,000-byte text, 120,000 words (target < 50 ms)");
}
BENCHMARK(BM_PhraseScan)->Unit(benchmark::kMillisecond);

// A program folder with a 120,000-word phrase store and 8,000 character records.
class ReferenceFolder {
public:
    ReferenceFolder() {
        dir_ = std::filesystem::temp_directory_path() / "szt-bench-reference";
        std::filesystem::create_directories(dir_ / "AppData/Common");
        sqlite3* db = nullptr;
        // Any store left by an earlier run is deleted first, so the table is created on an empty
        // database.
        std::filesystem::remove(dir_ / "AppData/Common/HanZiCiZu.data");
        sqlite3_open((dir_ / "AppData/Common/HanZiCiZu.data").c_str(), &db);
        sqlite3_exec(db, "create table tablename(strkeyword text, strpinyin text, strexplain text, ilength integer);",
                     nullptr, nullptr, nullptr);
        // One transaction covers all 120,000 inserts, so they are committed once, not row by row.
        sqlite3_exec(db, "begin;", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "insert into tablename values(?,?,?,?);", -1, &st, nullptr);
        for (const auto& w : DictionaryWords(120000)) {
            std::string pinyin = "[bai hua]", note = Utf8ToGbk("暂无解释");
            // SQLITE_TRANSIENT makes SQLite copy the bytes, because `pinyin` and `note` go out of
            // scope after each row.
            sqlite3_bind_text(st, 1, w.data(), static_cast<int>(w.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, pinyin.data(), static_cast<int>(pinyin.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, note.data(), static_cast<int>(note.size()), SQLITE_TRANSIENT);
            // ilength holds the word's length in bytes, not in characters.
            sqlite3_bind_int(st, 4, static_cast<int>(w.size()));
            sqlite3_step(st);
            // Resetting lets the one prepared statement run again with the next row's bindings.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "commit;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        std::FILE* f = std::fopen((dir_ / "AppData/Common/HanZiInfo.data").c_str(), "wb");
        // Each of the 48,000 lines is written with a newline.
        for (const auto& l : CharInfoLines(8000)) std::fprintf(f, "%s\n", l.c_str());
        std::fclose(f);
    }
    // Deletes the whole folder, database and character file included.
    ~ReferenceFolder() { std::filesystem::remove_all(dir_); }
    std::string Path() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
};

void BM_LoadReferenceLists(benchmark::State& state) {
    ReferenceFolder folder;
    PathTable paths(folder.Path());
    // The folder is built once, outside timing. Each iteration loads into a fresh ReferenceLists,
    // so no list carries over between iterations.
    for (auto _ : state) {
        ReferenceLists lists;
        benchmark::DoNotOptimize(LoadReferenceLists(paths, lists));
    }
    state.SetLabel("120,000 words, 8,000 records (target < 300 ms)");
}
BENCHMARK(BM_LoadReferenceLists)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace szt

BENCHMARK_MAIN();
