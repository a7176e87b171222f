#include "store/LineList.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "text/Trim.h"

namespace szt {

bool LoadLineList(const std::string& path, std::vector<std::string>& lines, std::string* error) {
    lines.clear();
    auto fail = [&](const char* reason) {
        if (error) *error = reason ? reason : std::strerror(errno);
        lines.clear();
        return false;
    };
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return fail("it is a directory");
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(nullptr);
    std::string line;
    while (std::getline(in, line)) lines.push_back(Trim(line));
    if (in.bad()) return fail("read error");
    return true;
}

bool SaveLineList(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (const auto& l : lines) out << l << '\n';
    return static_cast<bool>(out);
}

}  // namespace szt
