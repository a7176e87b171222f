// Export of a 400-character lesson as 看拼音写汉字 sheet plus answer sheet: how much the
// program's own work (preparation jobs, pages, timer stages) adds to the converter's time
// for the same two pages. Target: less than 30%.
//
// converter_s is the time the two converter runs of the export took; converter_alone_s the
// converter on the same two pages started directly, for comparison (on a busy machine the
// two differ by more than the program's own work, which is why the share is computed from
// the runs inside the export).
//
// BM_LookPinyinExport400: the program folder is generated: 400 characters with pinyin,
// tracing and answer images (64×64 grayscale PNGs), the static images, and the converter of
// this build.
// BM_LookPinyinExportBuiltStores: the same export on the reference data of this build
// (build/app/AppData, about 7,300 characters in every image store): 400 characters taken
// across all of the character records, rare ones included, so that the size of the stores
// shows in the program's own work. Skipped until scripts/build-data has run.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "cli/CliSession.h"
#include "shell/CommandIds.h"
#include "testing/FixtureFolder.h"
#include "text/Encoding.h"
#include "worksheet/PdfConverter.h"
#include "worksheet/SheetPages.h"

namespace szt {
namespace {

using Clock = std::chrono::steady_clock;

std::string Chunk(const char* type, const std::string& data) {
    auto be32 = [](uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    std::string body = std::string(type) + data;
    uint32_t crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
    return be32(static_cast<uint32_t>(data.size())) + body + be32(crc);
}

/// A 64×64 grayscale PNG with a diagonal stroke whose position depends on `seed`.
std::string Png(int seed) {
    const int n = 64;
    std::string raw;
    for (int y = 0; y < n; ++y) {
        raw += '\0';
        for (int x = 0; x < n; ++x) raw += static_cast<char>(std::abs(x - (y + seed) % n) < 3 ? 0 : 255);
    }
    uLongf size = compressBound(raw.size());
    std::string z(size, '\0');
    compress(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), raw.size());
    z.resize(size);
    std::string ihdr = {0, 0, 0, n, 0, 0, 0, n, 8, 0, 0, 0, 0};
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", ihdr) + Chunk("IDAT", z) + Chunk("IEND", "");
}

struct Lesson {
    std::string annotated;  // GBK
};

Lesson MakeFolder(const FixtureFolder& f, int characters) {
    std::vector<FixtureFolder::Record> records;
    std::vector<std::pair<std::string, std::string>> pinyin, gray, dark;
    Lesson lesson;
    int i = 0;
    for (int lead = 0xB0; i < characters; ++lead)
        for (int trail = 0xA1; trail <= 0xFE && i < characters; ++trail, ++i) {
            const std::string gbk{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string c = GbkToUtf8(gbk), syllable = "py" + std::to_string(i);
            records.push_back({c, syllable, "", "5", "", ""});
            pinyin.push_back({syllable, Png(i)});
            gray.push_back({c, Png(i + 7)});
            dark.push_back({c, Png(i + 13)});
            lesson.annotated += gbk + "(" + syllable + ")\n";
            if (i % 20 == 19) lesson.annotated += "#(#)\n";
        }
    f.WriteCharInfo(records);
    f.WriteLines("AppData/Common/BiaoDianFuHao.data", {"，", "。"});
    f.WriteBlobStore("AppData/Common/PinYinPng.data", pinyin);
    f.WriteBlobStore("AppData/Common/HanZiWeakGrayPng.data", gray);
    f.WriteBlobStore("AppData/Common/BookWeakBlackHanZiPng.data", dark);
    for (const char* name : {"AppData/Common/png/blank.png", "AppData/Common/png/HanZiGrid.png",
                             "AppData/Common/png/PinYinGrid.png", "AppData/temp/Blank.png", "AppData/temp/HanZiGrid.png"})
        f.WriteBytes(name, Png(1));
    std::filesystem::copy_file(SZT_CONVERTER, f.Abs("AppData/Tools/wkhtmltopdf"));
    std::filesystem::permissions(f.Abs("AppData/Tools/wkhtmltopdf"), std::filesystem::perms::owner_all);
    return lesson;
}

// The built stores, linked into a fresh program folder so the export writes nothing into the
// build's own; the lesson takes every n-th character record, with its first reading.
Lesson LinkBuiltStores(const FixtureFolder& f, const std::filesystem::path& built, int characters) {
    namespace fs = std::filesystem;
    for (const char* folder : {"AppData/Common", "AppData/Common/png", "AppData/temp", "AppData/Tools", "AppData/Resource"})
        fs::create_directories(f.Abs(folder));
    // The fixture folder may already hold some of these (its own empty folders): kept.
    auto linkAll = [&](const fs::path& from, const std::string& to) {
        for (const auto& entry : fs::directory_iterator(from)) {
            const fs::path link = f.Abs(to + entry.path().filename().string());
            if (entry.is_regular_file() && !fs::exists(link)) fs::create_symlink(entry.path(), link);
        }
    };
    linkAll(built, "AppData/Common/");
    linkAll(built / "png", "AppData/Common/png/");
    linkAll(built.parent_path() / "Resource", "AppData/Resource/");
    for (const char* name : {"Blank.png", "HanZiGrid.png", "BlankDarkBlue.png"})
        if (fs::exists(built.parent_path() / "temp" / name)) fs::copy_file(built.parent_path() / "temp" / name, f.Abs(std::string("AppData/temp/") + name));
    fs::copy_file(SZT_CONVERTER, f.Abs("AppData/Tools/wkhtmltopdf"));
    fs::permissions(f.Abs("AppData/Tools/wkhtmltopdf"), fs::perms::owner_all);

    std::vector<std::string> info;
    {
        std::ifstream in(built / "HanZiInfo.data", std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            info.push_back(line);
        }
    }
    Lesson lesson;
    const size_t records = info.size() / 6, step = std::max<size_t>(1, records / characters);
    int taken = 0;
    for (size_t r = 0; r < records && taken < characters; r += step, ++taken) {
        const std::string readings = info[6 * r + 1];
        lesson.annotated += info[6 * r] + "(" + readings.substr(0, readings.find(' ')) + ")\n";
        if (taken % 20 == 19) lesson.annotated += "#(#)\n";
    }
    return lesson;
}

bool ExportTimersArmed(const FakeTimerHost& timers) {
    for (int id : {TimerIds::ExportPage, TimerIds::ExportWatch, TimerIds::AnswerPage, TimerIds::AnswerConvert})
        if (timers.IsArmed(id)) return true;
    return false;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void TimeExports(benchmark::State& state, const FixtureFolder& f, const Lesson& lesson) {
    double pipelineTotal = 0, converterTotal = 0, aloneTotal = 0;
    for (auto _ : state) {
        std::ostringstream notices;
        CliSession session(f.Path(), notices);
        session.App().LoadReferenceLists();
        session.App().IgnorePolyphones = true;
        auto& platform = session.Platform();
        platform.worksheetAnnotated.SetText(lesson.annotated);
        platform.worksheetTitle.SetText(Utf8ToGbk("速度"));

        // The whole export as the CLI runs it, the timer clock following real time. The
        // converter processes are timed from their start to their end as seen from here, so
        // the program's own work is what remains of the export's time.
        const auto start = Clock::now();
        std::map<ProcessRunner::ProcessId, std::pair<Clock::time_point, Clock::time_point>> runs;
        auto watch = [&](Clock::time_point now) {
            for (const auto& r : platform.processes.Started()) {
                auto [it, fresh] = runs.try_emplace(r.id, now, Clock::time_point{});
                if (r.exitStatus && it->second.second == Clock::time_point{}) it->second.second = now;
            }
        };
        session.Frame().OnCommand(CommandIds::ID_PYHZ_MODE);
        for (auto last = start;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            auto now = Clock::now();
            platform.timers.Advance(std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count());
            last = now;
            watch(now);
            bool converting = false;
            for (const auto& [id, span] : runs) converting = converting || span.second == Clock::time_point{};
            if (!ExportTimersArmed(platform.timers) && !session.App().JobRunning() && !converting) break;
        }
        const double pipeline = Seconds(Clock::now() - start);
        double converting = 0;
        for (const auto& [id, span] : runs) converting += Seconds(span.second - span.first);
        if (platform.fileManager.Shown().empty() || runs.size() != 2) {
            state.SkipWithError(("export failed: " + notices.str()).c_str());
            return;
        }

        // The converter alone on the same two pages.
        const std::string temp = f.Abs("AppData/temp/");
        std::filesystem::copy_file(temp + "HanZiTie.html", temp + "answer.html",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(temp + "sheet.html", std::ios::binary) << LookPinyinHtml(session.App().CharacterList);
        const auto convertStart = Clock::now();
        for (const char* page : {"sheet", "answer"}) {
            auto id = platform.processes.Start(ConverterArguments(session.App().Paths(), temp + page + ".html",
                                                                  temp + page + ".pdf", ConverterSettings{}));
            if (id) platform.processes.Wait(*id, 600000);
        }
        const double alone = Seconds(Clock::now() - convertStart);
        state.SetIterationTime(pipeline);
        pipelineTotal += pipeline;
        converterTotal += converting;
        aloneTotal += alone;
        for (const auto& entry : std::filesystem::directory_iterator(f.Abs("ExportFileFolder")))
            std::filesystem::remove(entry.path());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["converter_s"] = converterTotal / n;
    state.counters["converter_alone_s"] = aloneTotal / n;
    state.counters["own_work_s"] = (pipelineTotal - converterTotal) / n;
    state.counters["own_work_pct"] = 100.0 * (pipelineTotal - converterTotal) / converterTotal;
    state.SetLabel("target: own_work_pct < 30");
}
void BM_LookPinyinExport400(benchmark::State& state) {
    if (!std::filesystem::exists(SZT_CONVERTER)) {
        state.SkipWithError("the converter of this build is missing: " SZT_CONVERTER);
        return;
    }
    FixtureFolder f;
    const Lesson lesson = MakeFolder(f, 400);
    TimeExports(state, f, lesson);
}
BENCHMARK(BM_LookPinyinExport400)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LookPinyinExportBuiltStores(benchmark::State& state) {
    const std::filesystem::path built = SZT_PROGRAM_FOLDER "/AppData/Common";
    if (!std::filesystem::exists(built / "SWF.data") || !std::filesystem::exists(SZT_CONVERTER)) {
        state.SkipWithError("no reference data in " SZT_PROGRAM_FOLDER " (run scripts/build-data)");
        return;
    }
    FixtureFolder f;
    const Lesson lesson = LinkBuiltStores(f, built, 400);
    TimeExports(state, f, lesson);
}
BENCHMARK(BM_LookPinyinExportBuiltStores)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);


}  // namespace
}  // namespace szt

BENCHMARK_MAIN();
