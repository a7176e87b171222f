#pragma once
/// A sentence cut into its items and their pinyin, one for one: the characters (and marks)
/// as the annotation cuts them, and one syllable per item, the first reading where a
/// character has several.
///
///   CharsAndPinyins s = SplitCharsAndPinyins(gbk("春天来了。"), sources);
///   // s.characters {春, 天, 来, 了, 。}, s.pinyins {chūn, tiān, lái, le, 。}, s.paired true
#include <string>
#include <string_view>
#include <vector>

#include "text/PinyinSources.h"

namespace szt {

struct CharsAndPinyins {
    std::vector<std::string> characters;
    std::vector<std::string> pinyins;
    /// False when the two lists did not pair up; both are empty then.
    bool paired = false;
};

CharsAndPinyins SplitCharsAndPinyins(std::string_view text, const PinyinSources& sources);

}  // namespace szt
