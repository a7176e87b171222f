/*
 * Turns colour requests into the movie host's invoke text, resets every stroke clip to grey or
 * clear, and counts strokes from the stroke-name store. Requests name a function, then a clip
 * address, an optional interval, and red, green, blue and alpha as strings. Stroke counts are read
 * lazily into a map on first lookup.
 */
#include "study/CardMovieCalls.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "store/LineList.h"
#include "text/Trim.h"

namespace szt {
namespace {

// An empty interval leaves that argument out, giving five string arguments instead of six.
std::string Request(const char* name, const std::string& address, const std::string& interval, CardColor c) {
    std::string r = std::string("<invoke name=\"") + name + "\" returntype=\"xml\"><arguments><string>" + address +
                    "</string>";
    if (!interval.empty()) r += "<string>" + interval + "</string>";
    for (int v : {c.red, c.green, c.blue, c.alpha}) r += "<string>" + std::to_string(v) + "</string>";
    return r + "</arguments></invoke>";
}

}  // namespace

void ColorStrokeSegment(MovieHost& host, const std::string& address, CardColor color, int interval) {
    if (interval < 1) host.CallFunction(Request("SetMovieColor", address, "", color));
    else host.CallFunction(Request("SetMovieColorWithTimer", address, std::to_string(interval), color));
}

void ColorGapSegment(MovieHost& host, const std::string& address, CardColor color) {
    host.CallFunction(Request("SetGapColor", address, "", color));
}

void ResetStrokeColors(MovieHost& host, ResetStyle style) {
    const bool grey = style == ResetStyle::Grey;
    const CardColor segment = grey ? CardColor{160, 160, 160, 255} : CardColor{204, 204, 204, 0};
    const CardColor gap = grey ? CardColor{160, 160, 160, 255} : CardColor{255, 255, 255, 0};
    // Covers 21 strokes by 10 segments, which is 210 addresses and 420 calls per reset.
    for (int stroke = 0; stroke <= 20; ++stroke)
        for (int s = 0; s <= 9; ++s) {
            const std::string address = ClipAddress(stroke, s);
            ColorStrokeSegment(host, address, segment);
            ColorGapSegment(host, address, gap);
        }
}

int StrokeCountStore::GetStrokeCount(std::string_view character) {
    if (!counts_) {
        // The map is engaged before loading, so the file is read at most once per store even if it
        // yields nothing.
        counts_.emplace();
        std::vector<std::string> lines;
        LoadLineList(path_, lines);
        // Reads lines in pairs; an unpaired last line is ignored.
        for (size_t i = 0; i + 1 < lines.size(); i += 2) {
            std::istringstream names(lines[i + 1]);
            int n = 0;
            for (std::string name; names >> name;) ++n;
            counts_->emplace(lines[i], n);  // the first listing of a character counts
        }
    }
    // The lookup key is trimmed, so " 口 " finds "口".
    auto it = counts_->find(Trim(character));
    return it == counts_->end() ? 0 : it->second;
}

}  // namespace szt
