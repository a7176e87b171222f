/*
 * Builds the information text from a character's record and lists the phrase words holding the
 * character, with the example word first.
 */
#include "library/CharacterInformation.h"

#include "store/CharacterRecords.h"
#include "text/GbkSearch.h"
#include "text/Encoding.h"
#include "text/Trim.h"

namespace szt {

std::string InformationLine(const std::vector<std::string>& lines, std::string_view character) {
    auto at = FindCharacterRecord(lines, Trim(character));
    // A record spans six lines from the character: pinyin, radical and stroke count at 1 to 3,
    // synonym and antonym at 4 and 5. A record cut short by the list's end gives no text.
    if (!at || *at + 5 >= lines.size()) return {};
    const std::string* r = &lines[*at];
    std::string text = Utf8ToGbk("拼音:") + r[1] + Utf8ToGbk(" 部首:") + r[2] + Utf8ToGbk(" 笔画:") + r[3] + "\n";
    if (!r[4].empty()) text += Utf8ToGbk("近义:") + r[4];
    // The antonym label gets a leading blank only when a synonym comes before it.
    if (!r[5].empty()) text += Utf8ToGbk(r[4].empty() ? "反义:" : " 反义:") + r[5];
    ReplaceAll(text, "*", " ");
    return text;
}

std::vector<std::string> WordsWithCharacter(std::string_view character, std::string_view exampleWord,
                                            const std::vector<std::string>& phraseWords) {
    std::vector<std::string> words;
    // Without this guard an empty character would be tested for containment in every word.
    if (character.empty()) return words;
    if (Contains(exampleWord, character)) words.emplace_back(exampleWord);
    // Words under 8 bytes are under four GBK characters. The example word is skipped here so it is
    // listed only once.
    for (const std::string& w : phraseWords)
        if (w.size() < 8 && w != exampleWord && Contains(w, character)) words.push_back(w);
    return words;
}

}  // namespace szt
