#pragma once
/// The neighbour rules of the reading suggester, written in UTF-8 for the reader's sake.
///
/// A rule names a polyphone, the reading it suggests and the characters that, standing right
/// before or right after it, call for that reading: {"长", "zhǎng", "", "大高出"} reads 长大,
/// 长高, 长出 as zhǎng. Rules of one character are tried in table order; the first whose
/// neighbours match wins. A rule with no neighbours is the fixed reading of a particle (or
/// of a character read one way when it stands alone), used when no neighbour rule decided.
#include <span>

namespace szt {

struct ReadingRuleText {
    const char* character;
    const char* reading;
    const char* before;  ///< characters of which one precedes the polyphone; "" = any
    const char* after;   ///< characters of which one follows it; "" = any
    /// True: the rule also needs the two characters before to be one character doubled
    /// (慢慢地, 轻轻地), whatever `before` says.
    bool afterDoubled = false;
};

std::span<const ReadingRuleText> ReadingRuleTable();

}  // namespace szt
