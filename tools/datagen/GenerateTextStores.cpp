/*
 * Builds each text store under AppData/Common from the loaded sources in one fixed sequence:
 * character records, the word dictionary, practice words and word chains, component splits and
 * families, the text library, then a one-time empty user library. Later stages take the objects
 * built by earlier ones (the CharacterTable feeds practice selection, components, look-alikes and
 * outline entries; the WordDictionary feeds practice and basic words), so the construction order
 * matters. Line stores go through WriteGbkLines, tables through WriteTable with a key encoding and
 * a column list. Each stage reports its counts on the log.
 */
#include "GenerateTextStores.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>

#include "Candidates.h"
#include "CharacterTable.h"
#include "Components.h"
#include "PracticeWords.h"
#include "StoreWriter.h"
#include "TextLibrary.h"
#include "TextSources.h"
#include "Utf8.h"
#include "WordDictionary.h"
#include "text/Encoding.h"

namespace szt::datagen {

namespace {

// The separator goes only between parts, but an empty leading part leaves out stays empty, so {"",
// "a"} gives "a", not " a".
std::string Joined(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : separator) + p;
    return out;
}

// Every byte is escaped, ASCII included, with upper-case hex: "," gives "%2C".
std::string PercentEncoded(const std::string& utf8) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : utf8) {
        out += '%';
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out;
}

// Written as they are to BiaoDianFuHao.data and appended, percent-encoded, after the characters in
// UTF8Url.data.
const std::vector<std::string> kPunctuation = {
    "，", "。", "、", "；", "：", "？", "！", "“", "”", "‘", "’", "（", "）", "《", "》", "〈", "〉",
    "【", "】", "「", "」", "…", "—", "·", "～", ",", ".", "?", "!", ":", ";"};

}  // namespace

void GenerateTextStores(const GenerateOptions& options, std::ostream& log) {
    const TextSources sources = LoadTextSources(options.sourcesDir, options.curatedDir);
    const std::string common = options.programFolder + "/AppData/Common/";

    CharacterTable characters(sources);
    std::vector<std::string> info, names, levelsUnused;
    std::vector<std::vector<std::string>> levels;
    std::vector<std::string> urls;
    size_t synonymChars = 0, antonymChars = 0;
    // Every character adds exactly six lines to HanZiInfo (character, readings, radical, strokes,
    // synonyms, antonyms), empty fields included, so a reader can step through the records by six;
    // stroke names come in pairs and only for characters that have them.
    for (const auto& e : characters.Entries()) {
        info.insert(info.end(), {e.character, Joined(e.readings, " "), e.radical, std::to_string(e.strokes),
                                 Joined(e.synonyms, " "), Joined(e.antonyms, " ")});
        if (!e.strokeNames.empty()) {
            names.push_back(e.character);
            names.push_back(Joined(e.strokeNames, " "));
        }
        levels.push_back({e.character, std::to_string(e.rank)});
        // Two spaces separate the character from its percent-encoded form.
        urls.push_back(e.character + "  " + PercentEncoded(e.character));
        // The bool adds 1 or 0, counting characters that have at least one synonym.
        synonymChars += !e.synonyms.empty();
        antonymChars += !e.antonyms.empty();
    }
    for (const auto& p : kPunctuation) urls.push_back(p + "  " + PercentEncoded(p));
    WriteGbkLines(common + "HanZiInfo.data", info);
    WriteGbkLines(common + "HanZiBiHuaName.data", names);
    WriteGbkLines(common + "UTF8Url.data", urls);
    WriteGbkLines(common + "BiaoDianFuHao.data", kPunctuation);
    WriteTable(common + "HanZiLevel.data", KeyEncoding::Gbk, "strkeyword text, ilevel integer", levels, true);
    log << "characters: " << characters.Entries().size() << " (stroke names for " << names.size() / 2
        << "; synonyms for " << synonymChars << ", antonyms for " << antonymChars << ")\n";

    WordDictionary dictionary(sources);
    std::vector<std::vector<std::string>> words;
    size_t explained = 0;
    for (const auto& w : dictionary.Words()) {
        // The length column is the GBK byte count, so a two-character word stores "4"; the sort
        // below orders by this number.
        words.push_back({w.word, "[" + w.pinyin + "]", w.explanation, std::to_string(Utf8ToGbk(w.word).size())});
        // Counts words that got a real explanation rather than the kNoExplanation placeholder.
        explained += w.explanation != kNoExplanation;
    }
    // Stored longest first, ties in dictionary order: the program reads the words in this
    // order and needs no sort (and no temporary space) at start.
    std::stable_sort(words.begin(), words.end(),
                     [](const auto& a, const auto& b) { return std::stoul(a[3]) > std::stoul(b[3]); });
    WriteTable(common + "HanZiCiZu.data", KeyEncoding::Gbk,
               "strkeyword text, strpinyin text, strexplain text, ilength integer", words, true);
    log << "dictionary words: " << words.size() << " (" << explained << " explained)\n";

    std::vector<PracticeWord> practice = SelectPracticeWords(sources, characters, dictionary);
    std::vector<std::string> practiceLines, two, four;
    const std::set<std::string> idioms(sources.idioms.begin(), sources.idioms.end());  // the idiom chain takes idioms only
    for (const auto& p : practice) {
        practiceLines.push_back(p.word);
        // n counts UTF-8 characters, not bytes: two-character words feed the two-word chains, and
        // four-character words feed the four-word chains only if they are idioms.
        size_t n = Utf8Chars(p.word).size();
        if (n == 2) two.push_back(p.word);
        if (n == 4 && idioms.count(p.word)) four.push_back(p.word);
    }
    WriteGbkLines(common + "HanZiSelectedCiZu.data", practiceLines);
    std::vector<std::string> basic;
    // Each (character, word) pair becomes two consecutive lines, which is why the log halves the
    // count.
    for (const auto& [c, w] : SelectBasicWords(characters, dictionary, practice)) basic.insert(basic.end(), {c, w});
    WriteGbkLines(common + "HanZiBasicCiZu.data", basic);
    auto chain2 = BuildWordChains(two, 4, 10, 400);
    auto chain4 = BuildWordChains(four, 3, 8, 300);
    WriteGbkLines(common + "HanZiJieLong2.data", chain2);
    WriteGbkLines(common + "HanZiJieLong4.data", chain4);
    log << "practice words: " << practice.size() << "; basic word pairs: " << basic.size() / 2
        << "; chain lines: " << chain2.size() << " + " << chain4.size() << "\n";

    ComponentTable components(sources, characters);
    auto forms = components.FormLines();
    auto relations = components.RelationLines(characters);
    WriteGbkLines(common + "HanZiForm.data", forms);
    WriteGbkLines(common + "HanZiRelation.data", relations);
    auto confusable = BuildConfusablePinyin(characters);
    auto samePronunciation = BuildSamePronunciation(characters);
    auto similar = BuildSimilarCharacters(characters, components);
    WriteGbkLines(common + "PinYinConfuse.data", confusable);
    WriteGbkLines(common + "SamePronoHanZi.data", samePronunciation);
    WriteGbkLines(common + "HanZiSimilarWords.data", similar);
    // The divisors are the lines per record: three per component split, two per family, confusable
    // syllable and same-sound line.
    log << "component splits: " << forms.size() / 3 << "; families: " << relations.size() / 2
        << "; confusable syllables: " << confusable.size() / 2 << "; same-sound lines: "
        << samePronunciation.size() / 2 << "; look-alike lines: " << similar.size() << "\n";

    std::vector<LibraryRow> library = BuildTextLibrary(sources);
    // Outline entries follow the source texts, so they get the later display numbers.
    for (auto& row : BuildOutlineEntries(characters)) library.push_back(row);
    std::vector<std::vector<std::string>> libraryRows;
    for (size_t i = 0; i < library.size(); ++i)
        libraryRows.push_back({library[i].key, library[i].content, std::to_string(i + 1)});
    WriteTable(common + "MainText.data", KeyEncoding::Utf8, "strkeyword text, strcontent text, displayno integer",
               libraryRows, false);
    log << "library texts: " << library.size() << "\n";

    // The user library belongs to the user: installed empty once, never replaced.
    const std::string userLibrary = options.programFolder + "/AppData/UserData/UserTxtDbFile.data";
    // The existence check keeps a rerun from wiping what the user has stored.
    if (!std::filesystem::exists(userLibrary))
        WriteTable(userLibrary, KeyEncoding::Utf8, "strkeyword text primary key, strcontent text", {}, false);
}

}  // namespace szt::datagen
