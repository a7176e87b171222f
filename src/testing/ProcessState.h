#pragma once
/// Test helper: whether a process has ended. A zombie that its new parent has not reaped yet
/// counts as ended: it runs no more.
#include <sys/types.h>

#include <fstream>
#include <string>

namespace szt {

inline bool ProcessEnded(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const size_t close = line.rfind(')');
    if (close == std::string::npos || line.size() < close + 3) return true;
    const char state = line[close + 2];
    return state == 'Z' || state == 'X';
}

}  // namespace szt
