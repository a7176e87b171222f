/*
 * Selects a character's related words from the reference lists. The first section is its own basic
 * words and its components' example words. The second is the example words of the other characters
 * sharing its relation key. Each section's "#"-joined word text is split into character lines and
 * pinyin lines that must pair one to one. BuildRelatedWords runs FindRelatedCharacters, then
 * SplitSection for each section, and records Blank, Mismatch or Page.
 */
#include "library/RelatedWords.h"

#include <algorithm>

#include "store/CharacterRecords.h"
#include "store/ComponentTable.h"
#include "text/Annotation.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/PinyinOfText.h"
#include "text/Trim.h"

namespace szt {
namespace {

constexpr std::string_view kIdeographicSpace = "\xA1\xA1";  // 　

void AppendWord(std::string& text, const std::string& word, bool separated) {
    if (separated) text += "#";
    text += word;
}

std::string PinyinLinesText(const ReferenceLists& lists, std::string_view wordText) {
    PinyinSources sources{lists.CharInfoLines, lists.PhraseWords, lists.PhrasePinyins, lists.PunctuationMarks,
                          &lists.Phrases};
    std::string t = PinyinOfText(wordText, sources, {});
    // The longest runs are replaced first, so a run of two or three blanks becomes one line break,
    // not several.
    for (std::string_view run : {"   ", "  ", " "}) ReplaceAll(t, run, "\n");
    const std::string ideographic(kIdeographicSpace);
    for (const std::string& run : {ideographic + ideographic + ideographic, ideographic + ideographic, ideographic})
        ReplaceAll(t, run, "\n");
    // "#" gets a line of its own, so the word boundary falls at the same position as on the
    // character side.
    ReplaceAll(t, "#", "\n#\n");
    return t;
}

}  // namespace

std::string FirstBasicWord(const std::vector<std::string>& pairs, std::string_view character) {
    // The list is flat, a character and then its word. The bound ignores a trailing unpaired
    // entry, and the first match wins.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2)
        if (pairs[i] == character) return pairs[i + 1];
    return {};
}

void FindRelatedCharacters(const ReferenceLists& lists, std::string_view character, RelatedWords& out) {
    out.relationKey.clear();
    out.related.clear();
    const auto& lines = lists.CharRelations;
    const std::string* members = nullptr;
    // Odd lines are member lines. A character found among the members takes the line before as its
    // key; 晴 in 清晴情夏 gives 青.
    for (size_t i = 1; i < lines.size(); i += 2)
        if (Contains(lines[i], character)) {
            members = &lines[i];
            out.relationKey = lines[i - 1];
            break;
        }
    // Only when no member line holds the character is it matched against the key lines itself.
    if (!members)
        for (size_t i = 0; i + 1 < lines.size(); i += 2)
            if (lines[i] == character) {
                members = &lines[i + 1];
                out.relationKey = std::string(character);
                break;
            }
    // Members without a character record are dropped, and repeats are kept once.
    if (members)
        for (std::string& c : SplitCharacters(*members))
            if (FindCharacterRecord(lists.CharInfoLines, c) &&
                std::find(out.related.begin(), out.related.end(), c) == out.related.end())
                out.related.push_back(std::move(c));
    out.otherRelated.clear();
    for (const std::string& c : out.related)
        if (!c.empty() && c != out.relationKey && c != character) out.otherRelated.push_back(c);
}

void SplitSection(const ReferenceLists& lists, RelatedSection& section, std::string_view sectionBreak) {
    std::string characters = section.wordText;
    ReplaceAll(characters, "#", sectionBreak);
    section.characters = TrimmedLines(SplitTokens(characters, lists.CharInfoLines, lists.PunctuationMarks));
    section.pinyins = TrimmedLines(PinyinLinesText(lists, section.wordText));
}

RelatedWords BuildRelatedWords(const ReferenceLists& lists, std::string_view rawCharacter) {
    RelatedWords r;
    const std::string character = Trim(rawCharacter);
    FindRelatedCharacters(lists, character, r);
    r.components = ComponentKeys(lists.CharForms, character);

    std::string& first = r.first.wordText;
    const auto& pairs = lists.BasicWordPairs;
    // Every basic word of the character goes in, not only the first. "#" precedes a word only once
    // the text holds more than two bytes.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2)
        if (pairs[i] == character) AppendWord(first, pairs[i + 1], first.size() > 2);
    // Each component's example word gets a "#" in front; for 清, 清水 and then 青草 give 清水#青草.
    for (const std::string& component : r.components) {
        std::string word = FirstBasicWord(pairs, component);
        if (!word.empty()) AppendWord(first, word, true);
    }
    if (first.empty()) {
        r.status = RelatedWordsStatus::Blank;
        return r;
    }
    SplitSection(lists, r.first, "\n#\n");
    // Mismatch is set before the checks, so each early return below reports it; only the end
    // reaches Page.
    r.status = RelatedWordsStatus::Mismatch;
    if (r.first.characters.size() != r.first.pinyins.size()) return r;

    std::string& second = r.second.wordText;
    // "#" goes only between words here; for 清 the others 晴 and 情 give 晴天#心情.
    for (const std::string& c : r.otherRelated) {
        std::string word = FirstBasicWord(pairs, c);
        if (!word.empty()) AppendWord(second, word, !second.empty());
    }
    SplitSection(lists, r.second, "\n#");
    if (r.second.characters.size() != r.second.pinyins.size()) return r;
    r.status = RelatedWordsStatus::Page;
    return r;
}

}  // namespace szt
