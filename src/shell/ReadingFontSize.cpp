#include "shell/ReadingFontSize.h"

#include <charconv>
#include <cstdio>

namespace szt {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

int ParseFontSizeTwips(std::string_view text) {
    size_t from = 0;
    while (from < text.size() && IsBlank(text[from])) ++from;
    if (from == text.size()) return kNoFontSize;
    double number = 0;
    const char* begin = text.data() + from;
    const char* end = text.data() + text.size();
    // from_chars takes no "+"; a leading "+" is still a number.
    if (*begin == '+') ++begin;
    auto [stop, ec] = std::from_chars(begin, end, number, std::chars_format::fixed);
    if (ec != std::errc()) return kBadFontSize;
    while (stop < end && IsBlank(*stop)) ++stop;
    if (stop != end) return kBadFontSize;
    if (number < 0) return 0;
    // Far beyond the largest size: keep it out of int range trouble, still rejected.
    if (number > 1.0e6) return kMostFontSizeTwips + 1;
    return static_cast<int>(number * 20);
}

std::string FontSizeText(int twips) {
    const long halves = (twips + 5) / 10;
    char text[32];
    if (halves % 2 != 0)
        std::snprintf(text, sizeof text, "%.1f", halves * 0.5);
    else
        std::snprintf(text, sizeof text, "%ld", static_cast<long>((twips + 5) / 20));
    return text;
}

}  // namespace szt
