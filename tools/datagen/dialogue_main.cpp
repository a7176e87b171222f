// szt-datagen-dialogues --data DIR --sources DIR --out PROGRAM_FOLDER
#include <iostream>
#include <stdexcept>
#include <string>

#include "Dialogues.h"

int main(int argc, char** argv) {
    std::string data, sources, out;
    // Arguments are read as flag and value pairs. An unknown flag is skipped together with its
    // value, a repeated flag keeps its last value, and a final flag without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--data") data = argv[i + 1];
        else if (arg == "--sources") sources = argv[i + 1];
        else if (arg == "--out") out = argv[i + 1];
    }
    // Exit codes: 2 for bad usage, 1 when generation throws, 0 on success.
    if (data.empty() || sources.empty() || out.empty()) {
        std::cerr << "usage: szt-datagen-dialogues --data DIR --sources DIR --out PROGRAM_FOLDER\n";
        return 2;
    }
    try {
        const size_t rows = szt::datagen::GenerateDialogues(data, sources, out);
        std::cout << "EngDialogSenInfo.data: " << rows << " sentences\n";
    } catch (const std::exception& e) {
        std::cerr << "szt-datagen-dialogues: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
