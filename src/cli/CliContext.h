#pragma once
/// What one CLI command runs with, and the helpers every command shares.
#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include "cli/CliOptions.h"
#include "cli/InputFile.h"
#include "cli/CliSession.h"

namespace szt {

struct CliContext {
    const CliOptions& options;
    CliSession& session;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    /// Inputs larger than this are refused with a message.
    size_t inputLimit = kInputLimit;

    /// The command's text as GBK: from the argument at `fileArgument` when present, else
    /// standard input. On a read error says so on `err` and returns false.
    bool ReadInput(size_t fileArgument, std::string& gbk);
    /// Reads a named file (UTF-8, or GBK with --encoding gbk) as GBK. A directory, a device,
    /// an unreadable or an oversized file is said on `err` and gives false.
    bool ReadFile(const std::string& path, std::string& gbk);
    /// Reads standard input as ReadFile reads a file.
    bool ReadStandardInput(std::string& gbk);
    /// Raw input as GBK: UTF-8 converted, or raw GBK made valid. Characters that had to be
    /// replaced are counted and named in one line on `err`.
    std::string ToGbk(const std::string& raw, const std::string& name);
    /// Shows waiting notices, prints a GBK result as UTF-8 (adding a final line break);
    /// returns 0, or 1 when the result is empty or blank.
    int PrintResult(const std::string& gbk);
    /// One-line usage error for this command; returns 2.
    int UsageError(const std::string& message);
};

struct CliCommand {
    std::string usage;  ///< one line for --help, e.g. "lookup WORD   pinyin and explanation"
    std::function<int(CliContext&)> run;
    /// False for commands that never read the dictionary lists: they start without loading it.
    bool usesDictionary = true;
};

using CliCommandTable = std::map<std::string, CliCommand>;

}  // namespace szt
