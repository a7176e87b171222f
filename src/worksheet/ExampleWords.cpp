#include "worksheet/ExampleWords.h"

#include <algorithm>
#include <ctime>
#include <random>
#include <sstream>

#include "store/LineList.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt {

ExampleWords::ExampleWords(const ReferenceLists& lists) : lists_(lists) {
    for (size_t i = 0; i < lists.PhraseWords.size(); ++i) firstIndex_.emplace(lists.PhraseWords[i], i);
}

std::string ExampleWords::GetWordPinyin(std::string_view word) const {
    // The dictionary's pinyin without its square brackets: the syllables are image keys,
    // and "[chūn" is no key of the pinyin store.
    auto it = firstIndex_.find(Trim(word));
    if (it == firstIndex_.end() || it->second >= lists_.PhrasePinyins.size()) return {};
    return Trim(lists_.PhrasePinyins[it->second]);
}

std::string ExampleWords::GetExampleWord(std::string_view character, std::string_view pinyin) const {
    const auto& pairs = lists_.BasicWordPairs;
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs[i] != character) continue;
        if (pinyin.empty()) return pairs[i + 1];
        if (Contains(GetWordPinyin(pairs[i + 1]), pinyin)) return pairs[i + 1];
    }
    return {};
}

std::string ExampleWords::PickRandomWord(std::string_view character, size_t byteLength) const {
    std::vector<const std::string*> found;
    for (const auto& w : lists_.PhraseWords)
        if (w.size() == byteLength && Contains(w, character)) found.push_back(&w);
    if (found.empty()) return {};
    std::minstd_rand rng(static_cast<unsigned>(std::time(nullptr)));
    return *found[rng() % found.size()];
}

WordSyllables SplitWordSyllables(std::string_view wordPinyin) {
    std::string t(wordPinyin);
    const std::string tenBlanks(10, ' ');
    ReplaceAll(t, " ", tenBlanks);
    ReplaceAll(t, "\xA1\xA1", tenBlanks);
    size_t blank = t.find(' ');
    const long p = blank == std::string::npos ? -1 : static_cast<long>(blank);
    const long len = static_cast<long>(t.size());
    const long head = std::clamp(p + 4, 0L, len);
    return {Trim(std::string_view(t).substr(0, static_cast<size_t>(head))),
            Trim(std::string_view(t).substr(static_cast<size_t>(len - std::clamp(len - p - 4, 0L, len))))};
}

StrokeCounts::StrokeCounts(const std::vector<std::string>& lines) {
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        std::istringstream names(lines[i + 1]);
        int n = 0;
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
