#pragma once
/// Which keys the image stores hold: characters of 通用规范汉字表 in table order, every
/// tone-marked syllable their readings use (and its toneless form, for neutral-tone syllables
/// of words), punctuation marks and the component forms that exercises look up.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace szt::datagen {

/// Characters (UTF-8) in table order: level one (positions 1-3500) and the characters beyond
/// it that `beyondLevelOne` accepts; characters GBK cannot hold are left out because the
/// program cannot name them.
std::vector<std::string> SelectCharacters(const std::map<char32_t, int>& positions,
                                          const std::function<bool(const std::string&)>& beyondLevelOne);

/// Every distinct reading of every listed character plus its toneless form, sorted.
std::vector<std::string> PinyinSyllables(const std::map<char32_t, std::vector<std::string>>& readings);

/// `syllables` (sorted, unique) with every syllable of the dictionary's pinyin fields added
/// ("[hōng lōng lōng]", UTF-8): words read some characters in ways their records do not list
/// (轰隆隆's lōng, 这's zhèi), and a sheet needs an image for each.
std::vector<std::string> WithDictionarySyllables(std::vector<std::string> syllables,
                                                 const std::vector<std::string>& pinyinFields);

/// The syllable with its tone mark removed ("lǜ" → "lü"); other text unchanged.
std::string Toneless(const std::string& syllable);

/// Punctuation marks the sheets put in character cells, plus the lines of `extraMarksUtf8`.
std::vector<std::string> PunctuationKeys(const std::vector<std::string>& extraMarksUtf8);

/// Component forms that are not characters of their own (氵, 扌, 艹 …), for exercises that
/// show a component by itself.
std::vector<std::string> ComponentKeys();

}  // namespace szt::datagen
