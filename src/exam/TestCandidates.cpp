/*
 * Splits option lists and looks up candidate lines for wrong test options. A CandidateLines object
 * holds the look-alike lines, the same-sound lines and the character facts, and loads each on
 * first request under one mutex.
 */
#include "exam/TestCandidates.h"

#include <algorithm>

#include "exam/CharacterFacts.h"
#include "store/LineList.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt {

std::vector<std::string> SplitParts(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    auto add = [&](std::string_view piece) {
        std::string part = Trim(piece);
        if (!part.empty() && std::find(parts.begin(), parts.end(), part) == parts.end()) parts.push_back(std::move(part));
    };
    // An empty separator yields the whole trimmed text as a single part rather than searching for
    // nothing.
    if (separator.empty()) {
        add(text);
        return parts;
    }
    size_t from = 0;
    // Each later search starts at `from`, just past the previous separator. Example: "zī*zhí*zī*"
    // split at "*" gives {"zī", "zhí"}: the repeat and the empty tail are dropped.
    for (size_t at = Find(text, separator); at != std::string_view::npos; at = Find(text, separator, from)) {
        add(text.substr(from, at - from));
        from = at + separator.size();
    }
    add(text.substr(from));
    return parts;
}

std::vector<std::string> SplitAtBlanks(std::string_view line) {
    std::vector<std::string> words;
    size_t from = 0;
    while (from < line.size()) {
        size_t end = line.find(' ', from);
        if (end == std::string_view::npos) end = line.size();
        // Runs of blanks give no empty words because a word is added only when end lies past from.
        // Only the space character separates words.
        if (end > from) words.emplace_back(line.substr(from, end - from));
        from = end + 1;
    }
    return words;
}

std::string ConfusablePinyinsOf(const std::vector<std::string>& lines, std::string_view pinyin) {
    const std::string wanted = Trim(pinyin);
    // Lines are read in pairs. A trailing unpaired line is never matched, and the list lines are
    // compared untrimmed.
    for (size_t i = 0; i + 1 < lines.size(); i += 2)
        if (lines[i] == wanted) return lines[i + 1];
    return {};
}

std::string FindSimilarLine(const std::vector<std::string>& lines, std::string_view text) {
    // Every line contains an empty text, so an empty text matches none.
    if (text.empty()) return {};
    for (const auto& line : lines)
        if (Contains(line, text)) return line;
    return {};
}

std::string FindSamePronunciationLine(const std::vector<std::string>& lines, std::string_view character,
                                      std::string_view pinyin) {
    if (character.empty()) return {};
    for (size_t i = 1; i < lines.size(); i += 2)
        if (lines[i - 1] == pinyin && Contains(lines[i], character)) return lines[i];
    return {};
}

CandidateLines::CandidateLines(const PathTable& paths) : paths_(paths) {}
CandidateLines::~CandidateLines() = default;

const CharacterFacts& CandidateLines::Facts(const ReferenceLists& lists) {
    // The lock makes concurrent first calls build the facts only once. The returned reference
    // stays valid because facts_ is never replaced afterwards.
    std::lock_guard lock(mutex_);
    if (!facts_) {
        std::vector<std::string> strokeNames;
        LoadLineList(paths_.Get(PathId::StrokeNames), strokeNames);
        facts_ = std::make_unique<CharacterFacts>(lists, strokeNames, LoadLevelTable(paths_.Get(PathId::LevelStore)));
    }
    return *facts_;
}

const std::vector<std::string>& CandidateLines::SimilarWordLines() {
    std::lock_guard lock(mutex_);
    // A list that loads empty is read again on the next call.
    if (similar_.empty()) LoadLineList(paths_.Get(PathId::SimilarWords), similar_);
    return similar_;
}

const std::vector<std::string>& CandidateLines::SamePronunciationLines() {
    std::lock_guard lock(mutex_);
    if (samePronunciation_.empty()) LoadLineList(paths_.Get(PathId::SamePronunciation), samePronunciation_);
    return samePronunciation_;
}

}  // namespace szt
