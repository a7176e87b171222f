/*
 * Builds the key lists of the image stores. Characters come out in table-position order, filtered
 * by GBK and by level. Pinyin keys gather every reading with its toneless twin, and dictionary
 * fields add readings the characters do not list. Punctuation and component keys are fixed lists;
 * the punctuation list can be extended by marks the caller passes in.
 */
#include "CharacterSet.h"

#include <algorithm>
#include <set>
#include <utility>

#include "Pinyin.h"
#include "UnihanTables.h"
#include "Utf8.h"
#include "text/Encoding.h"

namespace szt::datagen {

std::vector<std::string> SelectCharacters(const std::map<char32_t, int>& positions,
                                          const std::function<bool(const std::string&)>& beyondLevelOne) {
    // Sorting the (position, code point) pairs orders them by table position, with ties falling
    // back to code point.
    std::vector<std::pair<int, char32_t>> ordered;
    for (const auto& [cp, position] : positions) ordered.emplace_back(position, cp);
    std::sort(ordered.begin(), ordered.end());
    std::vector<std::string> chars;
    for (const auto& [position, cp] : ordered) {
        std::string utf8 = CodePointToUtf8(cp);
        // Positions up to 3500 are kept unconditionally, and later ones only when the callback
        // accepts them. The GBK test runs first, so the callback never sees a character GBK cannot
        // hold.
        if (FitsGbk(utf8) && (position <= 3500 || beyondLevelOne(utf8))) chars.push_back(std::move(utf8));
    }
    return chars;
}

std::string Toneless(const std::string& syllable) {
    // Each precomposed marked letter maps to its plain letter, but ǖ–ǜ map to ü rather than u, so
    // lǜ becomes lü.
    static const std::pair<const char*, const char*> kMarks[] = {
        {"ā", "a"}, {"á", "a"}, {"ǎ", "a"}, {"à", "a"}, {"ē", "e"}, {"é", "e"}, {"ě", "e"}, {"è", "e"},
        {"ī", "i"}, {"í", "i"}, {"ǐ", "i"}, {"ì", "i"}, {"ō", "o"}, {"ó", "o"}, {"ǒ", "o"}, {"ò", "o"},
        {"ū", "u"}, {"ú", "u"}, {"ǔ", "u"}, {"ù", "u"}, {"ǖ", "ü"}, {"ǘ", "ü"}, {"ǚ", "ü"}, {"ǜ", "ü"},
        {"ń", "n"}, {"ň", "n"}, {"ǹ", "n"}, {"ḿ", "m"},
    };
    std::string out = syllable;
    for (const auto& [marked, plain] : kMarks) {
        const std::string m = marked;
        // The search resumes at pos because the replacement contains no marked letter and cannot
        // match again.
        for (size_t pos = out.find(m); pos != std::string::npos; pos = out.find(m, pos))
            out.replace(pos, m.size(), plain);
    }
    return out;
}

std::vector<std::string> PinyinSyllables(const std::map<char32_t, std::vector<std::string>>& readings) {
    // A std::set removes duplicates and sorts bytewise. A reading shared by many characters
    // appears once, and a toneless form equal to an existing reading adds nothing.
    std::set<std::string> syllables;
    for (const auto& [cp, list] : readings)
        for (const std::string& reading : list) {
            syllables.insert(reading);
            syllables.insert(Toneless(reading));
        }
    return {syllables.begin(), syllables.end()};
}

std::vector<std::string> WithDictionarySyllables(std::vector<std::string> syllables,
                                                 const std::vector<std::string>& pinyinFields) {
    std::set<std::string> all(syllables.begin(), syllables.end());
    for (const std::string& field : pinyinFields) {
        std::string text = field;
        // Brackets become spaces, so "[hōng lōng lōng]" splits into three syllables.
        for (char& c : text)
            if (c == '[' || c == ']') c = ' ';
        for (const std::string& s : SplitNonEmpty(text, ' '))
            if (IsMarkedSyllable(s)) all.insert(s);
    }
    return {all.begin(), all.end()};
}

std::vector<std::string> PunctuationKeys(const std::vector<std::string>& extraMarksUtf8) {
    std::set<std::string> marks = {"，", "。", "、", "；", "：", "？", "！", "“", "”", "‘", "’", "（", "）",
                                   "《", "》", "〈", "〉", "【", "】", "「", "」", "『", "』", "…", "……",
                                   "—", "——", "～", "·", "．"};
    for (const std::string& mark : extraMarksUtf8)
        if (!mark.empty() && FitsGbk(mark)) marks.insert(mark);
    return {marks.begin(), marks.end()};
}

std::vector<std::string> ComponentKeys() {
    return {"氵", "扌", "艹", "亻", "讠", "纟", "钅", "饣", "忄", "犭", "礻", "衤", "阝", "刂", "攵", "辶",
            "冫", "冖", "宀", "丬", "疒", "罒", "覀", "耂", "卩", "灬", "廴", "彐", "彡", "夂", "勹", "匚",
            "亠", "丶", "丿", "乛", "乚", "亅", "冂", "凵", "厶", "廾", "弋", "彳", "尢", "屮", "幺", "癶"};
}

}  // namespace szt::datagen
