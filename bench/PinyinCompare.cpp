// The shizitie side of bench/compare-pinyin:
//   szt_pinyin_compare write FILE CHARACTERS   generated lesson text, UTF-8
//   szt_pinyin_compare time FILE               PinyinOfText on it, best of three runs
// The reference lists (120,000 words, 8,000 records) are built before timing starts; times
// are CPU time of the process, best of three.
#include <ctime>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "PinyinData.h"
#include "text/Encoding.h"
#include "text/PinyinOfText.h"

namespace {

size_t CountCharacters(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char b : utf8) n += (b & 0xC0) != 0x80;
    return n;
}

// CPU time of the process: the machine may be busy, and both sides are timed the same way.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace szt;
    const std::string mode = argc > 2 ? argv[1] : "";
    const bench::PinyinData data = bench::MakePinyinData(8000, 120000);
    if (mode == "write" && argc == 4) {
        std::ofstream out(argv[2], std::ios::binary);
        out << GbkToUtf8(bench::MakeLessonText(data, std::stoul(argv[3]), 9));
        return out ? 0 : 1;
    }
    if (mode != "time" || argc != 3) {
        std::cerr << "usage: szt_pinyin_compare write FILE CHARACTERS | time FILE\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    const std::string utf8((std::istreambuf_iterator<char>(in)), {});
    if (!in && !in.eof()) return 1;
    const std::string text = Utf8ToGbk(utf8);
    PhraseIndex index;
    index.Build(data.words);
    const PinyinSources sources{data.charInfoLines, data.words, data.pinyins, data.marks, &index};
    double best = 1e100;
    size_t outputBytes = 0;
    for (int run = 0; run < 3; ++run) {
        const double start = CpuSeconds();
        std::string result = PinyinOfText(text, sources, {});
        const double seconds = CpuSeconds() - start;
        best = std::min(best, seconds);
        outputBytes = result.size();
    }
    const size_t characters = CountCharacters(utf8);
    std::printf("%.0f %zu %.1f %zu\n", characters / best, characters, best * 1000, outputBytes);
    return 0;
}
