#pragma once
/// Test reference: the annotation rules exactly as they read, one replace pass over the
/// whole text per dictionary word and per character record, and the scratch-file round trips
/// done as line splits. Slow on purpose; the fast functions must give the same bytes.
#include <string>
#include <vector>

namespace szt::literal {

struct Lists {
    std::vector<std::string> charInfoLines, words, pinyins, marks;
};

std::string SplitTokens(std::string text, const Lists& l);
/// The pinyin of items: each run of record characters by the literal passes.
std::vector<std::string> Pinyins(const std::vector<std::string>& items, const Lists& l);
std::string PinyinOfText(std::string text, const Lists& l);

}  // namespace szt::literal
