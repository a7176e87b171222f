/*
 * Reads the stroke-name file into lines on the first lookup and keeps them. Each lookup then scans
 * the even lines for the trimmed character and splits the line after it into names.
 */
#include "study/StrokeNames.h"

#include "store/LineList.h"
#include "text/Trim.h"

namespace szt {

std::vector<std::string> SplitStrokeNames(std::string_view line) {
    std::vector<std::string> names;
    size_t at = 0;
    while (at < line.size()) {
        // Splitting at every single blank and skipping empty pieces makes a run of blanks act as
        // one separator: "竖 横折  横" gives three names.
        size_t end = line.find(' ', at);
        if (end == std::string_view::npos) end = line.size();
        if (end > at) names.emplace_back(line.substr(at, end - at));
        at = end + 1;
    }
    return names;
}

const std::vector<std::string>& StrokeNames::Lines() {
    if (!lines_) {
        // The list is set up before the read, so a failed read still counts as done. It leaves an
        // empty list with readable_ false and is never retried.
        lines_.emplace();
        readable_ = LoadLineList(path_, *lines_);
    }
    return *lines_;
}

std::vector<std::string> StrokeNames::NamesOf(std::string_view character) {
    const std::string key = Trim(character);
    // An empty key returns before the file is read.
    if (key.empty()) return {};
    const auto& lines = Lines();
    // Characters sit on the even lines; the first listing counts.
    for (size_t i = 0; i + 1 < lines.size(); i += 2)
        if (lines[i] == key) return SplitStrokeNames(lines[i + 1]);
    return {};
}

std::vector<std::string> StrokeNames::Characters() {
    std::vector<std::string> characters;
    const auto& lines = Lines();
    // A last character with no names line after it is not listed.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) characters.push_back(lines[i]);
    return characters;
}

std::string StrokeNames::StrokeName(std::string_view character, int n) {
    auto names = NamesOf(character);
    if (n < 0 || n >= static_cast<int>(names.size())) return {};
    return names[static_cast<size_t>(n)];
}

}  // namespace szt
