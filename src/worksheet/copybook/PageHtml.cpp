/*
 * Builds the number strings that image file names use and the page lines that carry them: Line
 * copies a literal, putting the number in place of each "TempNo", and ends it with a line break.
 */
#include "worksheet/copybook/PageHtml.h"

#include <cstdio>

namespace szt::copybook {

std::string Decimal(int index) { return std::to_string(index); }

std::string FourDigits(int index) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d", index);
    return buffer;
}

std::string WordFirst(int index) { return Decimal(index) + "0000"; }
std::string WordSecond(int index) { return Decimal(index) + "1111"; }
// A stroke picture's number is the character index followed by the step in four digits, so
// StrokeStep(3, 12) gives "30012".
std::string StrokeStep(int index, int step) { return Decimal(index) + FourDigits(step); }

std::string Line(std::string_view literal, std::string_view number) {
    static constexpr std::string_view placeholder = "TempNo";
    std::string out;
    size_t from = 0;
    for (size_t at = literal.find(placeholder); at != std::string_view::npos;
         at = literal.find(placeholder, from)) {
        out.append(literal.substr(from, at - from)).append(number);
        from = at + placeholder.size();
    }
    out.append(literal.substr(from));
    out += '\n';
    return out;
}

std::string Line(std::string_view literal) { return std::string(literal) + '\n'; }

}  // namespace szt::copybook
