// Speed of the reading suggester on reference data of realistic size: every unsettled item
// of an annotated 20,000-character lesson gets its suggestion.
#include <benchmark/benchmark.h>

#include "PinyinData.h"
#include "text/Annotation.h"
#include "text/ReadingSuggester.h"

namespace szt {
namespace {

void BM_SuggestReadings(benchmark::State& state) {
    const bench::PinyinData data = bench::MakePinyinData(8000, 120000);
    PhraseIndex index;
    index.Build(data.words);
    const PinyinSources sources{data.charInfoLines, data.words, data.pinyins, data.marks, &index};
    const ReadingSuggester suggester(sources);
    const std::string lesson = bench::MakeLessonText(data, 20000, 3);
    const auto items = SplitItems(lesson, sources);
    std::vector<std::string> pinyins = PinyinOfItems(*items, sources, nullptr);
    // Real lessons leave about one item in five unsettled (的, 了, 长 …); the generated data
    // leaves fewer, so every fourth character item is given two readings.
    for (size_t i = 0; i < pinyins.size(); i += 4)
        if (pinyins[i].size() > 1 && pinyins[i].find('*') == std::string::npos) pinyins[i] += "*" + pinyins[i];
    size_t unsettled = 0;
    for (auto _ : state) {
        const auto suggestions = suggester.Suggest(*items, pinyins);
        unsettled = suggestions.size();
        benchmark::DoNotOptimize(suggestions.data());
    }
    state.counters["unsettled"] = static_cast<double>(unsettled);
    state.SetLabel("20,000-character lesson, 120,000 words, 8,000 records (target < 20 ms)");
}
BENCHMARK(BM_SuggestReadings)->Unit(benchmark::kMillisecond);

void BM_BuildReadingSuggester(benchmark::State& state) {
    const bench::PinyinData data = bench::MakePinyinData(8000, 120000);
    PhraseIndex index;
    index.Build(data.words);
    const PinyinSources sources{data.charInfoLines, data.words, data.pinyins, data.marks, &index};
    for (auto _ : state) {
        ReadingSuggester suggester(sources);
        benchmark::DoNotOptimize(&suggester);
    }
    state.SetLabel("word statistics of 120,000 words, once per loaded word list");
}
BENCHMARK(BM_BuildReadingSuggester)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace szt
