// szt-datagen-english --sources DIR --out PROGRAM_FOLDER
#include <iostream>
#include <stdexcept>
#include <string>

#include "EnglishDictionary.h"

int main(int argc, char** argv) {
    std::string sources, out;
    // Flags come in flag and value pairs; an unknown flag skips its value and a last, unpaired
    // flag is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--sources") sources = argv[i + 1];
        else if (arg == "--out") out = argv[i + 1];
    }
    // Exits with 2 on bad usage, 1 when the build throws, 0 on success.
    if (sources.empty() || out.empty()) {
        std::cerr << "usage: szt-datagen-english --sources DIR --out PROGRAM_FOLDER\n";
        return 2;
    }
    try {
        const size_t entries = szt::datagen::GenerateEnglishDictionary(sources, out);
        std::cout << "EngBaseDict.data: " << entries << " entries\n";
    } catch (const std::exception& e) {
        std::cerr << "szt-datagen-english: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
