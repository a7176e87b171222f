#pragma once
#include <iosfwd>
#include <string>

#include "cli/CliOptions.h"

namespace szt {

/// Runs one CLI command. Results go to `out` as UTF-8, notices to `err` one per line.
/// Returns the exit status: 0 with a result, 1 when the command produced none, 2 on a usage
/// error.
int RunCliCommand(const CliOptions& options, const std::string& programFolder, std::istream& in, std::ostream& out,
                  std::ostream& err);

}  // namespace szt
