#pragma once
/// Reading the flattened source files: whole files, and their lines without line ends.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace szt::datagen {

/// The bytes of a file; throws std::runtime_error naming a file that cannot be read.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Calls `onLine` with every line of `text`, without its "\n" or "\r\n".
template <typename F>
void ForEachLine(const std::string& text, F&& onLine) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        onLine(line);
        start = end + 1;
    }
}

}  // namespace szt::datagen
