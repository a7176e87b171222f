// The shizitie side of bench/compare-suggestions: annotates lesson files with the reference data
// of a program folder and prints, per file, one JSON line with the text as the items spell it
// (line breaks and blanks as one character each) and every unsettled item: its character
// offset in that text, the readings offered, the suggestion and the step that made it, and
// the milliseconds the suggestions took.
//   szt_reading_compare PROGRAM_FOLDER FILE...
//   szt_reading_compare PROGRAM_FOLDER --weights CHARACTER...   the word statistics of each
#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "store/ReferenceLists.h"
#include "text/Annotation.h"
#include "text/Encoding.h"
#include "text/ReadingSuggester.h"

namespace {

using namespace szt;

// Escapes only double quotes, backslashes, line breaks and tabs; every other byte, including each
// byte of a multi-byte UTF-8 sequence, is copied unchanged, so the input must already be UTF-8.
std::string Json(const std::string& utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), one per code point: "长a" is
// four bytes but gives 2.
size_t CodePoints(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char b : utf8) n += (b & 0xC0) != 0x80;
    return n;
}

// Gives the short name printed as "source" for each step; "?" is returned only for a value outside
// the listed cases.
const char* SourceName(SuggestionSource s) {
    switch (s) {
        case SuggestionSource::NeighbourRule: return "rule";
        case SuggestionSource::ContextWord: return "word";
        case SuggestionSource::ParticleRule: return "particle";
        case SuggestionSource::WordStatistics: return "statistics";
        case SuggestionSource::FirstReading: return "first";
    }
    return "?";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: szt_reading_compare PROGRAM_FOLDER FILE...\n";
        return 2;
    }
    PathTable paths(argv[1]);
    ReferenceLists lists;
    const LoadReport report = LoadReferenceLists(paths, lists);
    // Stops with 1 when the character records or the phrase words came back empty, before any
    // suggester is built.
    if (lists.CharInfoLines.empty() || lists.PhraseWords.empty()) {
        std::cerr << "szt_reading_compare: no reference data in " << argv[1] << "\n";
        return 1;
    }
    const PinyinSources sources{lists.CharInfoLines, lists.PhraseWords, lists.PhrasePinyins, lists.PunctuationMarks,
                                &lists.Phrases};
    const ReadingSuggester suggester(sources);
    // Each argument is converted to GBK for the suggester, and each reading back to UTF-8 for
    // printing, giving one line per character.
    if (std::string(argv[2]) == "--weights") {
        for (int i = 3; i < argc; ++i) {
            std::cout << argv[i];
            for (const auto& [reading, weight] : suggester.ReadingWeights(Utf8ToGbk(argv[i])))
                std::cout << " " << GbkToUtf8(reading) << ":" << weight;
            std::cout << "\n";
        }
        return 0;
    }
    for (int f = 2; f < argc; ++f) {
        // A file that cannot be opened ends the whole run with 1, while a file that SplitItems
        // rejects is skipped without any output line.
        std::ifstream in(argv[f], std::ios::binary);
        if (!in) {
            std::cerr << "szt_reading_compare: cannot read " << argv[f] << "\n";
            return 1;
        }
        const std::string text = Utf8ToGbk(std::string(std::istreambuf_iterator<char>(in), {}));
        auto items = SplitItems(text, sources);
        if (!items) continue;
        const std::vector<std::string> pinyins = PinyinOfItems(*items, sources, nullptr);
        // Only Suggest is timed; splitting, the first readings and the JSON output fall outside
        // ms.
        const auto start = std::chrono::steady_clock::now();
        const std::vector<ReadingSuggestion> suggestions = suggester.Suggest(*items, pinyins);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

        std::string spelled;
        std::vector<size_t> offset;
        // Each offset is taken before the item is appended, so it is the code-point position where
        // the item starts: items 春, 天, #, 来 give offsets 0, 1, 2, 3, with "#" spelled as a line
        // break and "&" as a blank.
        for (const auto& item : *items) {
            offset.push_back(CodePoints(spelled));
            spelled += item == "#" ? "\n" : item == "&" ? " " : GbkToUtf8(item);
        }
        std::cout << "{\"file\":" << Json(argv[f]) << ",\"text\":" << Json(spelled) << ",\"items\":" << items->size()
                  << ",\"ms\":" << ms << ",\"unsettled\":[";
        for (size_t k = 0; k < suggestions.size(); ++k) {
            const ReadingSuggestion& s = suggestions[k];
            // s.index selects both the item and its offset, since both vectors hold one entry per
            // item.
            std::cout << (k ? "," : "") << "{\"at\":" << offset[s.index] << ",\"item\":" << Json(GbkToUtf8((*items)[s.index]))
                      << ",\"offered\":[";
            for (size_t r = 0; r < s.readings.size(); ++r)
                std::cout << (r ? "," : "") << Json(GbkToUtf8(s.readings[r]));
            std::cout << "],\"suggested\":" << Json(GbkToUtf8(s.reading)) << ",\"source\":\"" << SourceName(s.source)
                      << "\"}";
        }
        std::cout << "]}\n";
    }
    return 0;
}
