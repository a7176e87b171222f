#pragma once
/// Builds every text store of the program folder from the open sources.
#include <iosfwd>
#include <string>

namespace szt::datagen {

struct GenerateOptions {
    std::string sourcesDir;
    std::string curatedDir;
    std::string programFolder;
    bool full = false;  ///< the text stores are complete either way; kept for a common command line
};

/// Writes the stores below programFolder/AppData and reports figures on `log`. Throws
/// std::runtime_error on a missing source or an unwritable store.
void GenerateTextStores(const GenerateOptions& options, std::ostream& log);

}  // namespace szt::datagen
