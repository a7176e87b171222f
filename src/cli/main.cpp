// shizitie-cli: the program's commands without a window, for scripts and batch work.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"

namespace {

// The running executable's folder, with a trailing slash, read from /proc/self/exe; "./" when that
// link cannot be read.
std::string ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("./") : exe.parent_path().string() + "/";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Help is recognised only as the first argument, before option parsing, so it works whatever
    // follows.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << szt::CliUsage();
        return 0;
    }
    std::string error;
    // Bad options are status 2, and the message points at --help.
    auto options = szt::ParseCliOptions(args, error);
    if (!options) {
        std::cerr << "shizitie-cli: " << error << " (try --help)\n";
        return 2;
    }
    std::string folder = options->programFolder;
    // The folder comes from the option first, then SHIZITIE_HOME when it is set and non-empty,
    // then the executable's folder.
    if (folder.empty()) {
        const char* home = std::getenv("SHIZITIE_HOME");
        folder = home && *home ? home : ExecutableFolder();
    }
    // A missing program folder is status 2, like bad options.
    if (!std::filesystem::is_directory(folder)) {
        std::cerr << "shizitie-cli: program folder not found: " << folder << "\n";
        return 2;
    }
    return szt::RunCliCommand(*options, folder, std::cin, std::cout, std::cerr);
}
