/*
 * Picks two-character example words for characters and splits a word's pinyin into syllables. Both
 * rely on an index from each dictionary word to its first position in PhraseWords; PhrasePinyins
 * is read at that same position. Stroke counts are built separately from a file of line pairs.
 */
#include "worksheet/ExampleWords.h"

#include <algorithm>
#include <sstream>
#include <unordered_set>

#include "store/LineList.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt {

ExampleWords::ExampleWords(const ReferenceLists& lists) : lists_(lists) {
    // emplace leaves an existing key alone, so a word listed twice keeps its first index. The keys
    // are views into lists.PhraseWords, which is why the lists must stay unchanged.
    for (size_t i = 0; i < lists.PhraseWords.size(); ++i) firstIndex_.emplace(lists.PhraseWords[i], i);
}

std::string ExampleWords::GetWordPinyin(std::string_view word) const {
    // The dictionary's pinyin without its square brackets: the syllables are image keys,
    // and "[chūn" is no key of the pinyin store.
    auto it = firstIndex_.find(Trim(word));
    // The index is checked against PhrasePinyins too, since the two lists are separate and may
    // differ in length.
    if (it == firstIndex_.end() || it->second >= lists_.PhrasePinyins.size()) return {};
    return Trim(lists_.PhrasePinyins[it->second]);
}

namespace {

bool IsTwoCharacterWord(std::string_view word) {
    return word.size() == 4 && IsDoubleByteChar(word.substr(0, 2)) && IsDoubleByteChar(word.substr(2, 2));
}

bool HasCharacter(std::string_view word, std::string_view character) {
    return word.substr(0, 2) == character || word.substr(2, 2) == character;
}

}  // namespace

std::vector<std::string> ExampleWords::TwoCharacterWords(std::string_view text) const {
    std::vector<std::string> words;
    std::unordered_set<std::string> seen;
    size_t previous = std::string_view::npos;
    for (size_t at = 0; at < text.size();) {
        const size_t length = GbkCharLength(text, at);
        // previous marks the start of the last two-byte character, or npos after a single-byte
        // one. Every adjacent pair of two-byte characters is tried as a word, overlapping pairs
        // included: characters ABC give AB, then BC.
        if (length == 2 && previous != std::string_view::npos) {
            std::string word(text.substr(previous, 4));
            // A word is kept only if it is in the dictionary and seen for the first time.
            if (firstIndex_.count(word) && seen.insert(word).second) words.push_back(std::move(word));
        }
        previous = length == 2 ? at : std::string_view::npos;
        at += length;
    }
    return words;
}

bool ExampleWords::ReadsAs(const std::string& word, std::string_view character, std::string_view pinyin) const {
    const WordSyllables syllables = SplitWordSyllables(GetWordPinyin(word));
    // The first syllable is compared when the character starts the word, otherwise the second; a
    // word with the character in both places uses the first.
    return (word.substr(0, 2) == character ? syllables.first : syllables.second) == pinyin;
}

std::string ExampleWords::ChooseExampleWord(std::string_view character, std::string_view pinyin,
                                            const std::vector<std::string>& lessonWords) const {
    const std::string reading = Trim(pinyin);
    const std::vector<std::string>* sources[] = {&lessonWords, &lists_.WordSource, &lists_.PhraseWords};
    // The first round wants words reading the character as `pinyin` (any word when pinyin is
    // empty); the second takes any word. Both rounds use the same source order.
    for (bool anyReading : {false, true}) {
        if (anyReading && reading.empty()) break;  // the first round already took any word
        for (const auto* source : sources)
            for (const auto& word : *source)
                if (IsTwoCharacterWord(word) && HasCharacter(word, character) &&
                    (anyReading || reading.empty() || ReadsAs(word, character, reading)))
                    return word;
    }
    return {};
}

WordSyllables SplitWordSyllables(std::string_view wordPinyin) {
    std::string t(wordPinyin);
    const std::string tenBlanks(10, ' ');
    ReplaceAll(t, " ", tenBlanks);
    ReplaceAll(t, "\xA1\xA1", tenBlanks);
    size_t blank = t.find(' ');
    // p is the byte position of the first blank, or -1 when there is none.
    const long p = blank == std::string::npos ? -1 : static_cast<long>(blank);
    const long len = static_cast<long>(t.size());
    // Each blank was widened to ten, so a cut four bytes past the first blank still lands in the
    // padding, and trimming leaves the syllables. "chun tian" becomes "chun", ten blanks, "tian":
    // p = 4, len = 18, the head is bytes 0 to 8 and the tail starts at 18 − 10 = 8.
    const long head = std::clamp(p + 4, 0L, len);
    return {Trim(std::string_view(t).substr(0, static_cast<size_t>(head))),
            Trim(std::string_view(t).substr(static_cast<size_t>(len - std::clamp(len - p - 4, 0L, len))))};
}

StrokeCounts::StrokeCounts(const std::vector<std::string>& lines) {
    // Lines come in pairs, a character and then its stroke names; an odd last line is ignored.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        std::istringstream names(lines[i + 1]);
        int n = 0;
        // The count is the number of blank-separated names on the second line of the pair.
        for (std::string name; names >> name;) ++n;
        counts_.emplace(Trim(lines[i]), n);  // the first listing of a character counts
    }
}

StrokeCounts StrokeCounts::Load(const std::string& path) {
    std::vector<std::string> lines;
    LoadLineList(path, lines);
    return StrokeCounts(lines);
}

int StrokeCounts::GetStrokeCount(std::string_view character) const {
    auto it = counts_.find(std::string(character));
    return it == counts_.end() ? 0 : it->second;
}

}  // namespace szt
