#include "text/GbkSearch.h"

#include <cstring>

#include "text/GbkChars.h"

namespace szt {

size_t Find(std::string_view haystack, std::string_view needle, size_t from) {
    if (from > haystack.size()) return npos;
    if (needle.empty()) return from;
    // Candidates come from a byte search; a boundary walker that only moves forward decides
    // whether a candidate starts a character, keeping the whole search linear.
    size_t boundary = from;
    size_t start = from;
    while (start + needle.size() <= haystack.size()) {
        size_t cand = haystack.find(needle, start);
        if (cand == std::string_view::npos) return npos;
        while (boundary < cand) boundary += GbkCharLength(haystack, boundary);
        if (boundary == cand) return cand;
        start = boundary;
    }
    return npos;
}

size_t ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return 0;
    size_t pos = Find(text, from);
    if (pos == npos) return 0;
    std::string out;
    out.reserve(text.size());
    size_t done = 0;
    size_t count = 0;
    while (pos != npos) {
        out.append(text, done, pos - done);
        out.append(to);
        done = pos + from.size();
        ++count;
        pos = Find(text, from, done);
    }
    out.append(text, done, std::string::npos);
    text.swap(out);
    return count;
}

}  // namespace szt
