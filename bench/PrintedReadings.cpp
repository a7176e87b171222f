// The shizitie side of bench/compare-printed: the readings the pinyin sheets print for lesson
// files, on the reference data of a program folder. Each line of a file is cut into items,
// every unsettled reading takes its suggestion (as the teacher who accepts them all, or the
// CLI's --accept-suggestions), and, unless --before, numbers are read whole and 一 and 不
// take their tone changes; with --before every digit reads by itself and the tones stay.
// Prints one JSON line per line of text: its items and their readings.
//   szt_printed_readings PROGRAM_FOLDER [--before] FILE...
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "store/ReferenceLists.h"
#include "text/Annotation.h"
#include "text/Encoding.h"
#include "text/ReadingSuggester.h"
#include "text/ToneChange.h"

namespace {

using namespace szt;

std::string Json(const std::string& utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: szt_printed_readings PROGRAM_FOLDER [--before] FILE...\n";
        return 2;
    }
    PathTable paths(argv[1]);
    ReferenceLists lists;
    LoadReferenceLists(paths, lists);
    if (lists.CharInfoLines.empty() || lists.PhraseWords.empty()) {
        std::cerr << "szt_printed_readings: no reference data in " << argv[1] << "\n";
        return 1;
    }
    const PinyinSources sources{lists.CharInfoLines, lists.PhraseWords, lists.PhrasePinyins, lists.PunctuationMarks,
                                &lists.Phrases, &lists.Records};
    const ReadingSuggester suggester(sources);
    int first = 2;
    const bool before = std::string(argv[2]) == "--before";
    if (before) ++first;
    for (int f = first; f < argc; ++f) {
        std::ifstream in(argv[f], std::ios::binary);
        if (!in) {
            std::cerr << "szt_printed_readings: cannot read " << argv[f] << "\n";
            return 1;
        }
        const std::string text = Utf8ToGbk(std::string(std::istreambuf_iterator<char>(in), {}));
        size_t from = 0;
        while (from < text.size()) {
            size_t end = text.find('\n', from);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(from, end - from);
            from = end + 1;
            std::vector<std::string> numbers;
            auto items = SplitItems(line, sources, &numbers, before ? NumberStyle::DigitByDigit : NumberStyle::AsRead);
            if (!items) continue;
            std::vector<std::string> pinyins = PinyinOfItems(*items, sources, nullptr, &numbers);
            SettleAllWithSuggestions(suggester, *items, pinyins);
            if (!before) ApplyToneChanges(*items, pinyins, sources);
            std::cout << "{\"file\":" << Json(argv[f]) << ",\"line\":" << Json(GbkToUtf8(line)) << ",\"items\":[";
            for (size_t i = 0; i < items->size(); ++i) std::cout << (i ? "," : "") << Json(GbkToUtf8((*items)[i]));
            std::cout << "],\"readings\":[";
            for (size_t i = 0; i < pinyins.size(); ++i) std::cout << (i ? "," : "") << Json(GbkToUtf8(pinyins[i]));
            std::cout << "]}\n";
        }
    }
    return 0;
}
