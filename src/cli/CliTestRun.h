#pragma once
/// Test helper: runs one shizitie-cli command in-process on a fixture folder.
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "testing/FixtureFolder.h"

namespace szt {

struct CliRun {
    int status;
    std::string out, err;
};

inline CliRun Cli(const FixtureFolder& f, const std::vector<std::string>& args, const std::string& input = "") {
    std::string error;
    auto options = ParseCliOptions(args, error);
    if (!options) return {2, "", error};
    std::istringstream in(input);
    std::ostringstream out, err;
    int status = RunCliCommand(*options, f.Path(), in, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace szt
