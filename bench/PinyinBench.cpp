// Speed of pinyin annotation on reference data of realistic size, after the lists are
// loaded: the per-word and per-record replace passes done in one scan each.
#include <benchmark/benchmark.h>

#include "PinyinData.h"
#include "text/Annotation.h"
#include "text/PinyinOfText.h"

namespace szt {
namespace {

void BM_AnnotateLesson(benchmark::State& state) {
    const bench::PinyinData data = bench::MakePinyinData(8000, 120000);
    PhraseIndex index;
    index.Build(data.words);
    const PinyinSources sources{data.charInfoLines, data.words, data.pinyins, data.marks, &index};
    const std::string lesson = bench::MakeLessonText(data, 20000, 3);
    for (auto _ : state) {
        auto items = SplitItems(lesson, sources);
        auto pinyins = PinyinOfItems(*items, sources, nullptr);
        benchmark::DoNotOptimize(AnnotatedList(*items, pinyins));
    }
    state.SetLabel("20,000-character lesson, 120,000 words, 8,000 records (target < 100 ms)");
}
BENCHMARK(BM_AnnotateLesson)->Unit(benchmark::kMillisecond);

void BM_PinyinOfText(benchmark::State& state) {
    const bench::PinyinData data = bench::MakePinyinData(8000, 120000);
    PhraseIndex index;
    index.Build(data.words);
    const PinyinSources sources{data.charInfoLines, data.words, data.pinyins, data.marks, &index};
    const std::string text = bench::MakeLessonText(data, 1000000, 4);
    for (auto _ : state) benchmark::DoNotOptimize(PinyinOfText(text, sources, {}));
    state.counters["chars/s"] = benchmark::Counter(1000000.0, benchmark::Counter::kIsIterationInvariantRate);
    state.SetLabel("1,000,000 characters (compare with pinyin-pro: bench/compare-pinyin)");
}
BENCHMARK(BM_PinyinOfText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace szt
