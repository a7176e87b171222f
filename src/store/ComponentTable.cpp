/*
 * Reads the component table as a flat list of line triples. LineOfTriple finds a character's
 * triple by stepping three lines at a time and returns the line at an offset within it. The public
 * functions split the second line at commas, pull the bracketed texts from the third, and expand
 * one bracket text into stroke numbers.
 */
#include "store/ComponentTable.h"

#include <algorithm>
#include <charconv>

#include "text/Trim.h"

namespace szt {
namespace {

constexpr size_t kTriple = 3;
// A character has at most a few dozen strokes; a wider range is a broken line.
constexpr int kLongestRange = 64;

std::string LineOfTriple(const std::vector<std::string>& forms, std::string_view character, size_t offset) {
    const std::string key = Trim(character);
    // The bound i + offset < size stops before a triple cut short by the end of the list, so its
    // missing line reads as empty.
    for (size_t i = 0; i + offset < forms.size(); i += kTriple)
        if (forms[i] == key) return Trim(forms[i + offset]);
    return {};
}

bool ParseNumber(std::string_view text, int& value) {
    const std::string t = Trim(text);
    if (t.empty()) return false;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // Rejects trailing text, so "3x" fails; from_chars takes no leading spaces, which is why the
    // text is trimmed first.
    return ec == std::errc() && end == t.data() + t.size();
}

}  // namespace

std::string ComponentLine(const std::vector<std::string>& forms, std::string_view character) {
    return LineOfTriple(forms, character, 1);
}

std::string StrokeGroupLine(const std::vector<std::string>& forms, std::string_view character) {
    return LineOfTriple(forms, character, 2);
}

std::vector<std::string> ComponentKeys(const std::vector<std::string>& forms, std::string_view character) {
    std::vector<std::string> keys;
    const std::string line = ComponentLine(forms, character);
    size_t start = 0;
    // The <= also reads the piece after the last comma; an empty line yields one empty piece,
    // which is dropped below.
    while (start <= line.size()) {
        size_t comma = line.find(',', start);
        if (comma == std::string::npos) comma = line.size();
        std::string piece = Trim(std::string_view(line).substr(start, comma - start));
        if (!piece.empty() && std::find(keys.begin(), keys.end(), piece) == keys.end()) keys.push_back(std::move(piece));
        start = comma + 1;
    }
    return keys;
}

std::vector<std::string> StrokeGroups(const std::vector<std::string>& forms, std::string_view character) {
    std::vector<std::string> groups;
    const std::string line = StrokeGroupLine(forms, character);
    for (size_t open = line.find('['); open != std::string::npos; open = line.find('[', open + 1)) {
        size_t close = line.find(']', open + 1);
        if (close == std::string::npos) break;
        groups.push_back(line.substr(open + 1, close - open - 1));
        // Resumes after the closing "]", so text between groups, such as the space in "[1-4]
        // [5-7]", is ignored.
        open = close;
    }
    return groups;
}

std::vector<int> ExpandStrokeGroup(std::string_view group) {
    std::vector<int> strokes;
    size_t start = 0;
    while (start <= group.size()) {
        size_t comma = group.find(',', start);
        if (comma == std::string_view::npos) comma = group.size();
        std::string_view piece = group.substr(start, comma - start);
        // A range expands only when first <= last and the span is at most 64, so "5-3" and
        // "1-99999999" add nothing; " 2 - 3 " works because each side is trimmed.
        size_t dash = piece.find('-');
        int first = 0, last = 0;
        if (dash == std::string_view::npos) {
            if (ParseNumber(piece, first)) strokes.push_back(first);
        } else if (ParseNumber(piece.substr(0, dash), first) && ParseNumber(piece.substr(dash + 1), last) &&
                   first <= last && last - first <= kLongestRange) {
            for (int n = first; n <= last; ++n) strokes.push_back(n);
        }
        start = comma + 1;
    }
    return strokes;
}

}  // namespace szt
