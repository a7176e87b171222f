#include "text/PhraseIndex.h"

#include <algorithm>
#include <numeric>

#include "text/Mask.h"

namespace szt {

void PhraseIndex::Build(const std::vector<std::string>& words) {
    map_.clear();
    nextSame_.assign(words.size(), -1);
    maskWords_.clear();
    wordCount_ = words.size();
    everyWordIsCandidate_ = false;
    wordsEndCleanly_ = true;
    wordChars_.reset();

    size_t total = 0;
    for (const auto& w : words) total += w.size();
    arena_.clear();
    arena_.reserve(total);
    std::vector<size_t> offsets(words.size());
    for (size_t i = 0; i < words.size(); ++i) {
        offsets[i] = arena_.size();
        arena_ += words[i];
    }
    map_.reserve(words.size() * 2);
    std::vector<int32_t> lastSame(words.size(), -1);
    for (size_t i = 0; i < words.size(); ++i) {
        std::string_view w(arena_.data() + offsets[i], words[i].size());
        if (w.empty()) continue;
        if (w.find(MaskChar) != std::string_view::npos) maskWords_.push_back(i);
        wordsEndCleanly_ = wordsEndCleanly_ && EndsCleanly(w);
        for (size_t pos = 0; pos < w.size();) {
            size_t n = GbkCharLength(w, pos);
            wordChars_.set(CharacterKey(w, pos, n));
            if (n == 1) everyWordIsCandidate_ = true;
            pos += n;
            auto [it, inserted] = map_.try_emplace(w.substr(0, pos), kPrefixOnly);
            if (pos == w.size()) {
                if (it->second == kPrefixOnly) {
                    it->second = static_cast<int32_t>(i);
                    lastSame[i] = static_cast<int32_t>(i);
                } else {
                    int32_t first = it->second;
                    int32_t last = lastSame[static_cast<size_t>(first)];
                    nextSame_[static_cast<size_t>(last)] = static_cast<int32_t>(i);
                    lastSame[static_cast<size_t>(first)] = static_cast<int32_t>(i);
                }
            }
        }
    }
}

std::vector<size_t> PhraseIndex::Candidates(std::string_view text) const {
    std::vector<size_t> out;
    if (everyWordIsCandidate_) {
        out.resize(wordCount_);
        std::iota(out.begin(), out.end(), size_t{0});
        return out;
    }
    for (size_t pos = 0; pos < text.size(); pos += GbkCharLength(text, pos))
        ForEachWordAt(text, pos, [&](size_t i) { out.push_back(i); });
    out.insert(out.end(), maskWords_.begin(), maskWords_.end());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace szt
