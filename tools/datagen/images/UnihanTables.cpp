/*
 * Parses tab-separated Unihan-style tables and reads bzip2 files whole. ForEachField walks the
 * text line by line and passes the code point and value of every line of one field to a callback.
 * The two parsers use it to collect a table position and a list of readings per code point.
 */
#include "UnihanTables.h"

#include <bzlib.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace szt::datagen {
namespace {

// Calls `onField(codePoint, value)` for every line "U+XXXX<TAB>field<TAB>value" of `field`.
template <typename F>
void ForEachField(std::string_view text, std::string_view field, F onField) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Lines that do not start with "U+", such as comments or blank lines, are skipped. A
        // trailing \r is stripped first so CRLF files match too.
        if (line.size() < 3 || line.substr(0, 2) != "U+") continue;
        const size_t tab1 = line.find('\t');
        // Only the second column is compared with `field`. The value is everything after the
        // second tab.
        const size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos || line.substr(tab1 + 1, tab2 - tab1 - 1) != field) continue;
        const std::string hex(line.substr(2, tab1 - 2));
        char* hexEnd = nullptr;
        const unsigned long cp = std::strtoul(hex.c_str(), &hexEnd, 16);
        // The hex between "U+" and the first tab must parse completely, or the line is skipped.
        if (hexEnd == hex.c_str() || *hexEnd != '\0') continue;
        onField(static_cast<char32_t>(cp), line.substr(tab2 + 1));
    }
}

}  // namespace

std::map<char32_t, int> ParseTablePositions(std::string_view otherMappings) {
    std::map<char32_t, int> positions;
    ForEachField(otherMappings, "kTGH", [&](char32_t cp, std::string_view value) {
        // "2013:0001"; only the 2013 edition exists, but take the first entry of that year.
        const size_t colon = value.find(':');
        if (colon == std::string_view::npos || value.substr(0, colon) != "2013") return;
        const int position = std::atoi(std::string(value.substr(colon + 1)).c_str());
        // emplace keeps the first position seen for a code point. "0001" parses to 1, and 0 or
        // unparsable numbers are dropped.
        if (position > 0) positions.emplace(cp, position);
    });
    return positions;
}

std::map<char32_t, std::vector<std::string>> ParseTableReadings(std::string_view readings) {
    std::map<char32_t, std::vector<std::string>> result;
    ForEachField(readings, "kTGHZ2013", [&](char32_t cp, std::string_view value) {
        // "069.080:de 070.170:dī"; page references before each colon, a reading after it.
        auto& list = result[cp];
        size_t pos = 0;
        while (pos < value.size()) {
            size_t end = value.find(' ', pos);
            if (end == std::string_view::npos) end = value.size();
            std::string_view entry = value.substr(pos, end - pos);
            pos = end + 1;
            const size_t colon = entry.find(':');
            if (colon == std::string_view::npos || colon + 1 >= entry.size()) continue;
            std::string reading(entry.substr(colon + 1));
            // A reading listed on several pages is kept once, in first-seen order.
            if (std::find(list.begin(), list.end(), reading) == list.end()) list.push_back(reading);
        }
    });
    return result;
}

std::string ReadBzip2File(const std::string& path) {
    // The unique_ptr closes the file on every exit, including the throws below.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw std::runtime_error("cannot open " + path);
    int error = BZ_OK;
    BZFILE* bz = BZ2_bzReadOpen(&error, file.get(), 0, 0, nullptr, 0);
    if (error != BZ_OK) throw std::runtime_error("not a bzip2 file: " + path);
    std::string text;
    char buffer[1 << 16];
    // BZ2_bzRead returns BZ_OK while data remains. BZ_STREAM_END marks a normal end, and any other
    // code a failure.
    while (error == BZ_OK) {
        const int n = BZ2_bzRead(&error, bz, buffer, sizeof buffer);
        if (n > 0) text.append(buffer, n);
    }
    // The handle is closed before the error check so a damaged file does not leave it open.
    BZ2_bzReadClose(nullptr, bz);
    if (error != BZ_STREAM_END) throw std::runtime_error("damaged bzip2 file: " + path);
    return text;
}

}  // namespace szt::datagen
