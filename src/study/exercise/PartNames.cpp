/*
 * Maps the 28 stroke pictures of the palette to their GBK names, and looks up names and picture
 * numbers in lists of alternating name and number lines, scanning one pair at a time.
 */
#include "study/exercise/PartNames.h"

#include "text/Encoding.h"

namespace szt {

// Built once, on first use; index i holds the name of picture i + 1.
const std::vector<std::string>& PaletteStrokeNames() {
    // The keypad's strokes first, in the order of their codes, then the names that share a
    // code with one of them.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const char* name : {"点", "横", "竖", "撇", "捺", "提", "横折", "横撇", "竖折", "竖提", "竖钩", "斜钩",
                                 "撇折", "撇点", "横折钩", "竖弯钩", "横折提", "横折弯", "竖折撇", "横撇弯钩", "横折弯钩",
                                 "竖折折钩", "横折折撇", "竖弯", "横钩", "弯钩", "卧钩", "横折折折钩"})
            n.push_back(Utf8ToGbk(name));
        return n;
    }();
    return names;
}

// Yields {"点", "1", "横", "2", …}, 56 lines in all.
std::vector<std::string> StrokePartNameLines() {
    std::vector<std::string> lines;
    const auto& names = PaletteStrokeNames();
    for (size_t i = 0; i < names.size(); ++i) {
        lines.push_back(names[i]);
        lines.push_back(std::to_string(i + 1));
    }
    return lines;
}

std::string PartNameOfPicture(const std::vector<std::string>& lines, int number) {
    const std::string text = std::to_string(number);
    // Only whole pairs are scanned, so an odd trailing line is ignored, and the first pair with
    // the number wins; 0 or 29 gives an empty name.
    for (size_t i = 0; i + 1 < lines.size(); i += 2)
        if (lines[i + 1] == text) return lines[i];
    return {};
}

std::string PictureOfPartName(const std::vector<std::string>& lines, std::string_view key) {
    // The reverse lookup, also first match wins; a key absent from the names gives an empty
    // string.
    for (size_t i = 0; i + 1 < lines.size(); i += 2)
        if (lines[i] == key) return lines[i + 1];
    return {};
}

}  // namespace szt
