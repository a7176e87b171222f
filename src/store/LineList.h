#pragma once
#include <string>
#include <vector>

namespace szt {

/// Reads a line list: every line trimmed, empty lines kept. A missing or unreadable file gives
/// an empty list and false; `error` (when given) then receives the system's reason.
bool LoadLineList(const std::string& path, std::vector<std::string>& lines, std::string* error = nullptr);

/// Writes lines, each followed by "\n"; false when the file cannot be written.
bool SaveLineList(const std::string& path, const std::vector<std::string>& lines);

}  // namespace szt
