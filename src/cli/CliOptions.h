#pragma once
/// Command line of shizitie-cli:
///   shizitie-cli [--program-folder DIR] [--encoding utf8|gbk] COMMAND [ARGS…] [FILE]
#include <optional>
#include <string>
#include <vector>

namespace szt {

struct CliOptions {
    std::string programFolder;  ///< empty: SHIZITIE_HOME, else the executable's folder
    bool gbkInput = false;
    std::string command;
    std::vector<std::string> arguments;  ///< what follows the command
};

/// Parses argv; on a usage error returns none and sets `error` to a one-line message.
std::optional<CliOptions> ParseCliOptions(const std::vector<std::string>& args, std::string& error);

std::string CliUsage();

}  // namespace szt
