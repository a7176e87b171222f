#pragma once
/// The local 查字典 page of a Chinese word: the dictionary's pinyin and explanation of the
/// word, then the record of each of its characters. It needs no network, so a lookup works
/// in a classroom without one.
///
///   ChineseDictPage(gbk("春天"), {gbk("[chūn tiān]"), gbk("一年的第一季。")}, {{gbk("春"), ...}});
#include <string>
#include <string_view>
#include <vector>

namespace szt {

struct CharacterEntry {
    std::string character;    ///< GBK
    std::string readings;     ///< the record's readings, blank-separated
    std::string radical;
    std::string strokes;
    std::string synonyms;
    std::string antonyms;
    std::string explanation;  ///< the dictionary's explanation of the character alone
};

struct WordEntry {
    std::string pinyin;       ///< with its square brackets, as the dictionary stores it
    std::string explanation;  ///< empty when the dictionary has none
};

/// UTF-8 HTML. A word without dictionary entry and characters without records still get a
/// page that says so.
std::string ChineseDictPage(std::string_view gbkWord, const WordEntry& word,
                            const std::vector<CharacterEntry>& characters);

/// The distinct double-byte characters of a text, in order, at most `limit`.
std::vector<std::string> LookupCharacters(std::string_view gbkText, size_t limit);

/// Turns a GBK keyword into the URL form of its UTF-8 bytes with the table of UTF8Url.data
/// (text, URL form, text, URL form, ...), pair by pair in file order; what no pair covers is
/// kept as it is.
std::string ChineseDictionaryKeyword(const std::vector<std::string>& urlTable, std::string_view gbkText);

/// The pairs of UTF8Url.data: each line a text and its URL form separated by two blanks.
std::vector<std::string> LoadUrlTable(const std::string& path);

}  // namespace szt
