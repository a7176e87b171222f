/*
 * Loads a text file as trimmed lines and writes lines back. LoadLineList reads the whole file into
 * one buffer, by size when the stream can seek and by iteration otherwise, then cuts it at each
 * newline. Every failure goes through fail, which clears the list and stores a reason.
 */
#include "store/LineList.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "text/Trim.h"

namespace szt {

bool LoadLineList(const std::string& path, std::vector<std::string>& lines, std::string* error) {
    lines.clear();
    auto fail = [&](const char* reason) {
        // A null reason means the open itself failed, so errno's text is given, such as "No such
        // file or directory" for a missing file.
        if (error) *error = reason ? reason : std::strerror(errno);
        lines.clear();
        return false;
    };
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return fail("it is a directory");
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(nullptr);
    // Read whole and cut in place: the character records alone are 47,000 lines.
    std::string bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) {
        bytes.resize(static_cast<size_t>(size));
        in.read(bytes.data(), size);
        // gcount shrinks the buffer to what was actually read.
        bytes.resize(static_cast<size_t>(in.gcount()));
    } else if (size < 0) {  // not a seekable file: read it as a stream
        in.clear();
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (in.bad()) return fail("read error");
    const std::string_view all(bytes);
    // A final line without a break is kept, but a trailing break adds no empty last line: "a" plus
    // a newline gives one line, and an empty file gives none.
    for (size_t from = 0; from < all.size();) {
        size_t end = all.find('\n', from);
        if (end == std::string_view::npos) end = all.size();
        lines.push_back(Trim(all.substr(from, end - from)));
        from = end + 1;
    }
    return true;
}

bool SaveLineList(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (const auto& l : lines) out << l << '\n';
    return static_cast<bool>(out);
}

}  // namespace szt
