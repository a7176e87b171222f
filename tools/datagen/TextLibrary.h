#pragma once
/// The built-in text library (MainText.data): classics grouped in folders and the entries
/// that set the outline list of characters a pupil must write.
#include <string>
#include <vector>

#include "CharacterTable.h"
#include "TextSources.h"

namespace szt::datagen {

struct LibraryRow {
    std::string key;      ///< folder names and title joined by "+"
    std::string content;  ///< lines separated by "\n"
    int displayNo = 0;
};

/// Titles are made unique within their folder ("静夜思（李白）", then a number); "+" and "'"
/// never reach a key. Texts holding a character GBK cannot represent are left out.
std::vector<LibraryRow> BuildTextLibrary(const TextSources& sources);

/// Per school grade, the hardest character of the grades up to it: opening the entry sets the
/// outline list to every character taught up to there.
std::vector<LibraryRow> BuildOutlineEntries(const CharacterTable& characters);

}  // namespace szt::datagen
