/*
 * Builds the number strings substituted for "TempNo" in temporary image names (the index plain,
 * zero-padded to four digits, or with a suffix) and performs that substitution.
 */
#include "worksheet/ImageNames.h"

#include <cstdio>

namespace szt {

std::string MainNo(int index) { return std::to_string(index); }

std::string TracingNo(int index) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d", index);
    return buffer;
}

std::string WordFirstNo(int index) { return MainNo(index) + "0000"; }
std::string WordSecondNo(int index) { return MainNo(index) + "1111"; }
std::string StrokeNo(int index, int step) { return MainNo(index) + TracingNo(step); }

std::string ReplaceTempNo(std::string_view text, std::string_view number) {
    std::string out;
    size_t from = 0;
    // Searching resumes past each match, so an inserted number is never rescanned.
    for (size_t at = text.find(kTempNo); at != std::string_view::npos; at = text.find(kTempNo, from)) {
        out.append(text.substr(from, at - from)).append(number);
        from = at + kTempNo.size();
    }
    out.append(text.substr(from));
    return out;
}

}  // namespace szt
