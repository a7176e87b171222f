#include "store/LineList.h"

#include <fstream>

#include "text/Trim.h"

namespace szt {

bool LoadLineList(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) lines.push_back(Trim(line));
    return true;
}

bool SaveLineList(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (const auto& l : lines) out << l << '\n';
    return static_cast<bool>(out);
}

}  // namespace szt
