/*
 * Builds the full command table and runs one command from it. The name is looked up first, so an
 * unknown command fails with status 2 before any session or data is loaded. A known command gets a
 * CliSession, the reference lists it needs, and a CliContext over the caller's streams.
 */
#include "cli/Commands.h"

#include <iostream>

#include "cli/CliCommands.h"

namespace szt {

CliCommandTable AllCliCommands() {
    CliCommandTable table;
    AddExtractionCliCommands(table);
    AddTextToolCliCommands(table);
    AddExportCliCommands(table);
    AddRibbonCliCommands(table);
    AddStrokeCliCommands(table);
    AddExerciseCliCommands(table);
    AddLibraryCliCommands(table);
    AddDictionaryCliCommands(table);
    AddStudyListCliCommands(table);
    AddTestSheetCliCommands(table);
    return table;
}

int RunCliCommand(const CliOptions& options, const std::string& programFolder, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    const CliCommandTable commands = AllCliCommands();
    auto it = commands.find(options.command);
    if (it == commands.end()) {
        err << "shizitie-cli: unknown command: " << options.command << " (try --help)\n";
        return 2;
    }
    CliSession session(programFolder, err);
    // Commands registered with usesDictionary false skip loading the phrase list.
    LoadReport report = session.App().LoadReferenceLists(ListSelection{.phrases = it->second.usesDictionary});
    // Missing files are only reported; the command still runs and yields what it can without them.
    if (!report.missing.empty()) {
        err << "shizitie-cli: missing data files:";
        for (const auto& m : report.missing) err << ' ' << m;
        err << "\n";
    }
    if (!report.unreadable.empty()) {
        // A dictionary that failed to load would give worse results without a word: stop.
        err << "shizitie-cli: cannot read data files:";
        for (const auto& u : report.unreadable) err << ' ' << u.name << " (" << u.reason << ")";
        err << "\n";
        // Status 1, as for an empty result; the command's run function is never called.
        return 1;
    }
    // The context refers to the local session, so it is valid only during this call.
    CliContext context{options, session, in, out, err};
    return it->second.run(context);
}

std::string CliUsage() {
    std::string usage =
        "usage: shizitie-cli [--program-folder DIR] [--encoding utf8|gbk] COMMAND [ARGS] [FILE]\n"
        "commands:\n";
    // Iterates the std::map, so the usage lines come out in command-name order.
    for (const auto& [name, command] : AllCliCommands()) usage += "  " + command.usage + "\n";
    return usage;
}

}  // namespace szt
