#include "cli/InputFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>

namespace szt {
namespace {

std::string TooLarge(const std::string& name, size_t limit) {
    return name + " is larger than " + std::to_string(limit >> 20) + " MB, the most a command takes";
}

}  // namespace

bool ReadInputStream(std::istream& in, const std::string& name, size_t limit, std::string& bytes,
                     std::string& error) {
    bytes.clear();
    char buffer[65536];
    // Reading one byte past the limit tells a stream of exactly `limit` bytes from a longer one.
    while (in) {
        in.read(buffer, static_cast<std::streamsize>(sizeof buffer));
        bytes.append(buffer, static_cast<size_t>(in.gcount()));
        if (bytes.size() > limit) {
            bytes.clear();
            error = TooLarge(name, limit);
            return false;
        }
    }
    if (in.bad()) {
        bytes.clear();
        error = "cannot read " + name;
        return false;
    }
    return true;
}

bool ReadInputFile(const std::string& path, size_t limit, std::string& bytes, std::string& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    // Pipes are read as streams (the limit still holds); directories and devices are refused
    // before they are opened: a directory cannot be read and /dev/zero never ends.
    if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)) {
        error = "cannot read " + path + ": " + (S_ISDIR(st.st_mode) ? "it is a directory" : "not a regular file");
        return false;
    }
    if (S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > limit) {
        error = TooLarge(path, limit);
        return false;
    }
    std::ifstream f;
    f.open(path, std::ios::binary);
    if (!f) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    return ReadInputStream(f, path, limit, bytes, error);
}

}  // namespace szt
