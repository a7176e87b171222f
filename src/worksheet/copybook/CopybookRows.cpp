#include "worksheet/copybook/CopybookRows.h"

#include <algorithm>
#include <map>

#include "text/Annotation.h"
#include "text/Extraction.h"
#include "text/GbkSearch.h"
#include "text/NumberReading.h"
#include "text/ReadingSettlement.h"
#include "text/ToneChange.h"
#include "text/Trim.h"

namespace szt {
namespace {

/// The syllable without its tone mark: ā á ǎ à become a, ǖ ǘ ǚ ǜ become ü, and so on (GBK).
std::string Toneless(std::string_view s) {
    static const char* plain[] = {"a", "e", "i", "o", "u", "\xA8\xB9"};
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (lead == 0xA8 && i + 1 < s.size()) {
            const auto c = static_cast<unsigned char>(s[i + 1]);
            if (c >= 0xA1 && c <= 0xB8) {
                out += plain[(c - 0xA1) / 4];
                ++i;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

std::vector<std::string> ReadingsOf(const std::vector<std::string>& charInfoLines, std::string_view character) {
    std::vector<std::string> readings;
    const std::string line = GetReadings(charInfoLines, character);
    for (size_t from = 0; from < line.size();) {
        size_t end = line.find(' ', from);
        if (end == std::string::npos) end = line.size();
        if (end > from) readings.push_back(line.substr(from, end - from));
        from = end + 1;
    }
    return readings;
}

}  // namespace

std::string CitationReading(std::string_view character, std::string_view reading,
                            const std::vector<std::string>& charInfoLines) {
    if (reading.empty() || reading.find('*') != std::string_view::npos || ToneOf(reading) != 0) return std::string(reading);
    const std::vector<std::string> readings = ReadingsOf(charInfoLines, character);
    if (readings.empty() || readings.front() == reading) return std::string(reading);
    for (const auto& r : readings)
        if (ToneOf(r) != 0 && Toneless(r) == reading) return r;
    return std::string(reading);
}

std::string CopybookRowList(std::string_view lesson, std::string_view annotatedList,
                            const std::vector<std::string>& charInfoLines) {
    // Each character's readings as written in the list (a reading still to be settled
    // keeps its "*"), in order of first appearance.
    std::map<std::string, std::vector<std::string>> readings;
    const AnnotatedItems list = ReadAnnotatedItems(annotatedList);
    for (size_t i = 0; i < list.items.size(); ++i) {
        const std::string& c = list.items[i];
        const std::string reading = CitationReading(c, Trim(list.pinyins[i]), charInfoLines);
        auto& known = readings[c];
        if (std::find(known.begin(), known.end(), reading) == known.end()) known.push_back(reading);
    }
    std::string rows;
    // Numbers count with the characters they are read as.
    for (const auto& character : ExtractCharacters(ReadNumbers(lesson), charInfoLines)) {
        if (auto it = readings.find(character); it != readings.end()) {
            for (const auto& r : it->second) rows += character + "(" + r + ")\n";
            continue;
        }
        // Not in a given list: all its readings, to be settled like any polyphone.
        std::string all = Trim(GetReadings(charInfoLines, character));
        ReplaceAll(all, " ", "*");
        rows += character + "(" + all + ")\n";
    }
    return rows;
}

}  // namespace szt
