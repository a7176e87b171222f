/*
 * Builds the rows of the text library and the outline entries. Texts are keyed "folder+title" and
 * made unique by adding the author or a number. The outline rows give, for each of six grades and
 * for the whole of level one, the last matching character of the table.
 */
#include "TextLibrary.h"

#include <set>

#include "text/Encoding.h"

namespace szt::datagen {

namespace {

std::string CleanKeyPart(std::string s) {
    // "+" and "'" become "·", so the only "+" left in a key is the folder separator.
    for (const char* bad : {"+", "'"}) {
        for (size_t p; (p = s.find(bad)) != std::string::npos;) s.replace(p, 1, "·");
    }
    return s;
}

}  // namespace

std::vector<LibraryRow> BuildTextLibrary(const TextSources& sources) {
    std::vector<LibraryRow> rows;
    std::set<std::string> keys;
    for (const auto& t : sources.texts) {
        // A text with any field that GBK cannot hold is left out entirely.
        if (!FitsGbk(t.body) || !FitsGbk(t.title) || !FitsGbk(t.author) || !FitsGbk(t.folder)) continue;
        std::string title = CleanKeyPart(t.title);
        std::string base = t.folder + "+" + title;
        std::string key = base;
        // On a clash, the author in full-width parentheses is tried first; if that is taken too,
        // or there is no author, numbers from 2 upward follow the base key, e.g. "（2）".
        if (keys.count(key) && !t.author.empty()) key = base + "（" + CleanKeyPart(t.author) + "）";
        for (int n = 2; keys.count(key); ++n) key = base + "（" + std::to_string(n) + "）";
        keys.insert(key);
        rows.push_back({key, t.body, 0});
    }
    return rows;
}

std::vector<LibraryRow> BuildOutlineEntries(const CharacterTable& characters) {
    static const char* kGrades[] = {"一年级", "二年级", "三年级", "四年级", "五年级", "六年级"};
    std::vector<LibraryRow> rows;
    const auto& entries = characters.Entries();
    for (int grade = 1; grade <= 6; ++grade) {
        const CharacterEntry* hardest = nullptr;
        for (const auto& e : entries)
            if (e.LevelOne() && TeachingGrade(e) <= grade) hardest = &e;  // entries run in rank order
        if (hardest) rows.push_back({std::string("大纲要求会写汉字+") + kGrades[grade - 1], hardest->character, 0});
    }
    const CharacterEntry* lastLevelOne = nullptr;
    for (const auto& e : entries)
        if (e.LevelOne()) lastLevelOne = &e;
    // The last level-one entry of the table stands for the whole list of 3500.
    if (lastLevelOne) rows.push_back({"大纲要求会写汉字+常用字3500", lastLevelOne->character, 0});
    return rows;
}

}  // namespace szt::datagen
