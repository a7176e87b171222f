/*
 * Parses the global options that come before the command. The first argument that is not one of
 * them becomes the command, and everything after it goes unread to the command as its own
 * arguments.
 */
#include "cli/CliOptions.h"

namespace szt {

std::optional<CliOptions> ParseCliOptions(const std::vector<std::string>& args, std::string& error) {
    CliOptions o;
    size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--program-folder" || a == "--encoding") {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            const std::string& v = args[++i];
            if (a == "--program-folder") {
                o.programFolder = v;
            } else if (v == "gbk" || v == "GBK") {
                o.gbkInput = true;
            } else if (v != "utf8" && v != "utf-8" && v != "UTF-8") {
                error = "unknown encoding: " + v + " (use utf8 or gbk)";
                return std::nullopt;
            }
        } else if (a.rfind("--", 0) == 0 && o.command.empty()) {
            error = "unknown option: " + a;
            return std::nullopt;
        } else {
            break;
        }
    }
    if (i >= args.size()) {
        error = "no command given";
        return std::nullopt;
    }
    // For example, {"--encoding", "gbk", "split", "a.txt"} gives the command split, gbkInput true
    // and the arguments {"a.txt"}.
    o.command = args[i++];
    o.arguments.assign(args.begin() + static_cast<long>(i), args.end());
    return o;
}

}  // namespace szt
