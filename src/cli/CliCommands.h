#pragma once
/// Every module adds its commands to the CLI's table here; one function per module.
#include "cli/CliContext.h"

namespace szt {

void AddExtractionCliCommands(CliCommandTable& table);
void AddTextToolCliCommands(CliCommandTable& table);
void AddExportCliCommands(CliCommandTable& table);
void AddRibbonCliCommands(CliCommandTable& table);
void AddStrokeCliCommands(CliCommandTable& table);
void AddLibraryCliCommands(CliCommandTable& table);
void AddDictionaryCliCommands(CliCommandTable& table);
void AddStudyListCliCommands(CliCommandTable& table);
void AddTestSheetCliCommands(CliCommandTable& table);
void AddExerciseCliCommands(CliCommandTable& table);

/// The whole table, in the order the functions above are called.
CliCommandTable AllCliCommands();

}  // namespace szt
