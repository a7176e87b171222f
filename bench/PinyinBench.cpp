// Speed of pinyin annotation on reference data of realistic size, after the lists are
// loaded: the per-word and per-record replace passes done in one scan each.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <iterator>

#include "PinyinData.h"
#include "text/Annotation.h"
#include "text/GbkChars.h"
#include "text/Encoding.h"
#include "text/PinyinOfText.h"
#include "text/ReadingSuggester.h"
#include "text/ToneChange.h"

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

/// The same lesson with and without the reading rules of running text, in one run: arg 0
/// reads every digit by itself and leaves 一 and 不 alone; arg 1 reads numbers whole and
/// applies the tone changes, as the sheets print. Target: arg 1 within 5% of arg 0.
void BM_AnnotateLessonReadingRules(benchmark::State& state) {
    const bench::PinyinData data = bench::MakePinyinData(8000, 120000);
    PhraseIndex index;
    index.Build(data.words);
    RecordIndex records;
    records.Build(data.charInfoLines);
    const PinyinSources sources{data.charInfoLines, data.words, data.pinyins, data.marks, &index, &records};
    std::string lesson = bench::MakeLessonText(data, 20000, 3);
    // Numbers of every kind and the two characters, as a lesson has them.
    const char* numbers[] = {"3月12日", "25棵", "2024年", "3.5", "50%", "8:30", "0571-1234", "100", "一个", "不是"};
    std::string withNumbers;
    for (size_t pos = 0, count = 0; pos < lesson.size(); ++count) {
        const size_t n = GbkCharLength(lesson, pos);
        withNumbers.append(lesson, pos, n);
        pos += n;
        if (count % 200 == 199) withNumbers += Utf8ToGbk(numbers[count / 200 % std::size(numbers)]);
    }
    lesson.swap(withNumbers);
    const bool rules = state.range(0) == 1;
    for (auto _ : state) {
        std::vector<std::string> readings;
        auto items = SplitItems(lesson, sources, &readings, rules ? NumberStyle::AsRead : NumberStyle::DigitByDigit);
        auto pinyins = PinyinOfItems(*items, sources, nullptr, &readings);
        if (rules) ApplyToneChanges(*items, pinyins, sources);
        benchmark::DoNotOptimize(AnnotatedList(*items, pinyins));
    }
    state.SetLabel(rules ? "numbers read, tone changes (target < 5% over digits alone)" : "digits alone, no tone changes");
}
BENCHMARK(BM_AnnotateLessonReadingRules)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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

/// 10 MB of text for 汉字注音: arg 0 gives lines of about 16 characters, arg 1 one line.
/// Targets: many lines < 10 s, within 1.5x of one line; peak memory growth < 20x the text.
void BM_InterlinearPinyin(benchmark::State& state) {
    const bench::PinyinData data = bench::MakePinyinData(8000, 120000);
    PhraseIndex phrases;
    phrases.Build(data.words);
    RecordIndex records;
    records.Build(data.charInfoLines);
    const PinyinSources sources{data.charInfoLines, data.words, data.pinyins, data.marks, &phrases, &records};
    std::string text = bench::MakeLessonText(data, 5000000, 5);  // 5 million characters, about 10 MB
    std::erase(text, '\n');
    if (state.range(0) == 0) {
        std::string lines;
        size_t since = 0;
        for (size_t pos = 0; pos < text.size(); pos += GbkCharLength(text, pos)) {
            lines.append(text, pos, GbkCharLength(text, pos));
            if (++since >= 16) lines += '\n', since = 0;
        }
        text.swap(lines);
    }
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const ReadingSuggester suggester(sources);
    for (auto _ : state) benchmark::DoNotOptimize(InterlinearPinyin(text, sources, suggester, {}));
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["peak growth / text"] =
        static_cast<double>(after.ru_maxrss - before.ru_maxrss) * 1024.0 / static_cast<double>(text.size());
    state.SetLabel(state.range(0) == 0 ? "lines of 16 characters" : "one line");
}
BENCHMARK(BM_InterlinearPinyin)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace szt
