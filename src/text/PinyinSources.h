#pragma once
/// What the pinyin functions read from the reference lists, and where they report progress.
#include <functional>
#include <string>
#include <vector>

#include "text/PhraseIndex.h"
#include "text/RecordIndex.h"

namespace szt {

struct PinyinSources {
    const std::vector<std::string>& CharInfoLines;     ///< six lines per character record
    const std::vector<std::string>& PhraseWords;       ///< dictionary words, in list order
    const std::vector<std::string>& PhrasePinyins;     ///< pinyin of each word, index by index
    const std::vector<std::string>& PunctuationMarks;  ///< marks that stand alone as items
    /// Index over PhraseWords; when null or built from another list, one is built per call.
    const PhraseIndex* Phrases = nullptr;
    /// Index over CharInfoLines; when null or built from another list, one is built per call.
    const RecordIndex* Records = nullptr;
};

/// Receives a notice (kind, GBK text, seconds). May be empty.
using NoticeSink = std::function<void(int kind, const std::string& text, int seconds)>;

}  // namespace szt
