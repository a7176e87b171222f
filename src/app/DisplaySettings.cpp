/*
 * Reads UI.data into a DisplaySettings. The whole file is read, split on '\n', and up to seven
 * lines are parsed in order with ParseSettingsInteger. Values for lines the file lacks stay as set
 * before, normally from Defaults.
 */
#include "app/DisplaySettings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "text/Encoding.h"

namespace szt {

DisplaySettings DisplaySettings::Defaults() {
    DisplaySettings s;
    s.fontFace = Utf8ToGbk("楷体");
    return s;
}

int ParseSettingsInteger(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    bool negative = false;
    // A '+' is consumed and leaves the value positive.
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
    long long value = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        // A trailing "\r" stops the digit loop, so CRLF lines parse like LF lines.
        value = value * 10 + (line[i] - '0');
        // A colour needs 24 bits; anything longer is garbage and must not overflow.
        if (value > 0x7FFFFFFF) value = 0x7FFFFFFF;
    }
    // A line with no digits yields 0.
    return static_cast<int>(negative ? -value : value);
}

void ApplyDisplaySettings(std::string_view content, DisplaySettings& s) {
    int* const targets[] = {&s.fontSize, nullptr, nullptr, &s.skipBlank, &s.line5, &s.readingOption, &s.toolbarShown};
    size_t start = 0;
    for (int index = 0; index < 7 && start < content.size(); ++index) {
        size_t end = content.find('\n', start);
        if (end == std::string_view::npos) end = content.size();
        int value = ParseSettingsInteger(content.substr(start, end - start));
        if (index == 1) s.textColor = static_cast<unsigned>(value);
        else if (index == 2) s.backColor = static_cast<unsigned>(value);
        else *targets[index] = value;
        // After a last line without '\n', start becomes size+1 and the loop ends.
        start = end + 1;
    }
}

bool ReadDisplaySettings(const std::string& path, DisplaySettings& settings) {
    // A folder of that name opens but reads nothing; it is as unreadable as a missing file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    // An empty file reads as no lines and returns true with nothing changed.
    if (in.bad()) return false;
    ApplyDisplaySettings(content.str(), settings);
    return true;
}

}  // namespace szt
