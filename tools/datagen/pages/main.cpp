// szt-datagen-pages --font FONT_FILE --out PROGRAM_FOLDER
//     Writes the fixed pictures of the test and game pages: quick, so it runs on every data
//     build without the image stores being rebuilt.
#include <cstdio>
#include <exception>
#include <string>

#include "PagePictures.h"

int main(int argc, char** argv) {
    std::string font, out;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--font" && i + 1 < argc) font = argv[++i];
        else if (a == "--out" && i + 1 < argc) out = argv[++i];
        else {
            std::fprintf(stderr, "szt-datagen-pages: unknown or incomplete argument: %s (usage: --font FILE --out PROGRAM_FOLDER)\n", a.c_str());
            return 2;
        }
    }
    if (font.empty() || out.empty()) {
        std::fprintf(stderr, "szt-datagen-pages: --font FILE and --out PROGRAM_FOLDER are required\n");
        return 2;
    }
    try {
        szt::datagen::WritePagePictures(out, font);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "szt-datagen-pages: %s\n", e.what());
        return 1;
    }
    std::printf("page pictures: written to %s/AppData/Resource\n", out.c_str());
    return 0;
}
