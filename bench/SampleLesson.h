// What the benches on the build's reference data share: the check that the data was built
// (a bench without it is skipped with the way to build it), and the sample lesson's
// characters in the order the desktop program would list them.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "text/Encoding.h"
#include "text/Extraction.h"

namespace szt::bench {

inline bool HasReferenceData(benchmark::State& state, const std::string& folder,
                             const char* store = "AppData/Common/HanZiInfo.data") {
    if (std::filesystem::exists(folder + store)) return true;
    state.SkipWithError("no reference data in the build's program folder: run scripts/build-data");
    return false;
}

inline std::vector<std::string> SampleLessonCharacters(const std::vector<std::string>& charInfoLines) {
    std::ifstream lessonFile(SZT_SAMPLE_LESSON);
    const std::string lesson((std::istreambuf_iterator<char>(lessonFile)), {});
    return ExtractCharacters(Utf8ToGbk(lesson), charInfoLines);
}

}  // namespace szt::bench
