/*
 * Turns a teacher's character list into test characters: the list file is read as raw bytes,
 * brought to GBK, and each line that trims to one double-byte character is kept in order; without
 * the file, the fallback entries go through the same filter.
 */
#include "exam/TestSource.h"

#include <fstream>
#include <sstream>

#include "text/Encoding.h"
#include "text/GbkChars.h"
#include "text/Trim.h"

namespace szt {

std::vector<std::string> TestCharactersOfText(const std::string& raw) {
    // A teacher's file on this system is usually UTF-8; one written on the old system is GBK.
    const std::string text = FitsGbk(raw) ? Utf8ToGbk(raw) : CleanGbk(raw);
    std::vector<std::string> characters;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::string c = Trim(line);
        if (IsDoubleByteChar(c)) characters.push_back(std::move(c));
    }
    return characters;
}

std::vector<std::string> ReadTestCharacters(const std::vector<std::string>& fallback) {
    // Reading in binary keeps the bytes as they are, so the encoding test sees the file exactly.
    std::ifstream in("汉字.txt", std::ios::binary);
    if (in) {
        std::ostringstream raw;
        raw << in.rdbuf();
        return TestCharactersOfText(raw.str());
    }
    std::vector<std::string> characters;
    for (const auto& entry : fallback) {
        std::string c = Trim(entry);
        if (IsDoubleByteChar(c)) characters.push_back(std::move(c));
    }
    return characters;
}

}  // namespace szt
