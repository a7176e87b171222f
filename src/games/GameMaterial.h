#pragma once
/// What the games are made of: words with a character, components of characters, word
/// chains and the basic words shown beside a found character. All texts GBK.
///
///   FindWordCandidates(wordSource, gbk("春"), 4, 1000);   // {"春天", "春风", …}
///   DecomposeChar(forms, gbk("的"));                      // parts {"白", "勺"}, groups {"1-5", "6-8"}
///   BuildChain(chainLines, gbk("没"), 2);                 // {"没有", "有些", …}
#include <string>
#include <string_view>
#include <vector>

namespace szt {

/// The trimmed lines of `wordSource` of exactly `byteLength` bytes that contain `character`,
/// in order, at most `limit`.
std::vector<std::string> FindWordCandidates(const std::vector<std::string>& wordSource, std::string_view character,
                                            size_t byteLength, size_t limit);

/// The text, then "。" and each basic word of the pairs whose character line equals it.
std::string CharWordsText(const std::vector<std::string>& basicWordPairs, std::string_view text);

struct CharParts {
    std::vector<std::string> parts;   ///< the component line split at "," and "，"
    std::vector<std::string> groups;  ///< the stroke-group line split at "[" and "]"
};
/// The components of a character's record in the component table (triples of lines); both
/// lists empty without a record.
CharParts DecomposeChar(const std::vector<std::string>& charForms, std::string_view character);
/// The character whose component line equals `text` exactly; empty when none.
std::string CharOfParts(const std::vector<std::string>& charForms, std::string_view text);
/// The character of the first component line that contains `text`; empty when none.
std::string CharContainingPart(const std::vector<std::string>& charForms, std::string_view text);

/// A chain of `length`-character words from the chain list: the run that starts with the
/// first word beginning with `character`, then up to ten more runs, each starting with a word
/// (not yet taken) that begins with the last character of the chain so far. A line holding
/// "***" ends a run. Empty for lengths other than 2 and 4.
std::vector<std::string> BuildChain(const std::vector<std::string>& chainLines, std::string_view character,
                                    int length);

/// The characters of a word of 2–4 double-byte characters; empty for any other word.
std::vector<std::string> WordCharacters(std::string_view word);

}  // namespace szt
