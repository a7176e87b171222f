// szt-datagen-text --sources DIR --out PROGRAM_FOLDER [--curated DIR] [--full]
#include <iostream>
#include <stdexcept>
#include <string>

#include "GenerateTextStores.h"

#ifndef SZT_CURATED_DIR
// This is the curated folder used unless the build defines SZT_CURATED_DIR or --curated is given
// on the command line.
#define SZT_CURATED_DIR "data"
#endif

int main(int argc, char** argv) {
    szt::datagen::GenerateOptions options;
    options.curatedDir = SZT_CURATED_DIR;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Returns the next argument and advances i past it. A missing value throws, which the
        // handler below reports as a usage error.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        try {
            if (arg == "--sources") options.sourcesDir = value();
            else if (arg == "--out") options.programFolder = value();
            else if (arg == "--curated") options.curatedDir = value();
            else if (arg == "--full") options.full = true;
            else throw std::invalid_argument("unknown option " + arg);
        } catch (const std::invalid_argument& e) {
            std::cerr << "szt-datagen-text: " << e.what() << "\n";
            // Usage errors exit with status 2, while failures of the generation itself exit with
            // 1.
            return 2;
        }
    }
    // Checked after the loop, so the options may come in any order.
    if (options.sourcesDir.empty() || options.programFolder.empty()) {
        std::cerr << "usage: szt-datagen-text --sources DIR --out PROGRAM_FOLDER [--curated DIR] [--full]\n";
        return 2;
    }
    try {
        szt::datagen::GenerateTextStores(options, std::cout);
    } catch (const std::exception& e) {
        std::cerr << "szt-datagen-text: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
