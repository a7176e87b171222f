/*
 * Builds the English–Chinese dictionary table from CMUdict pronunciations turned into IPA, WordNet
 * definitions, CEDICT Chinese words whose English glosses name a single word, and jieba word
 * counts that weigh those Chinese words. GenerateEnglishDictionary fills an EnglishSources from
 * the prepared files, and EnglishEntries turns it into escaped keyword and text pairs written as
 * one table. An entry's text holds the word, an optional bracketed IPA line, numbered definitions
 * and one line of at most six Chinese words with pinyin.
 */
#include "EnglishDictionary.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "SourceFiles.h"
#include "StoreWriter.h"
#include "Utf8.h"
#include "WordDictionary.h"

namespace szt::datagen {

namespace {

// Passed to AddWordnetSenses as kept: at most three definitions per word for each part of speech.
constexpr size_t kSensesPerPart = 3;
// How many Chinese words an entry keeps after sorting.
constexpr size_t kChineseWords = 6;

std::string Trimmed(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

// A headword starts with a letter and holds only letters, hyphens and apostrophes: "x-ray" passes,
// while "3d" and "" fail.
bool IsHeadword(std::string_view w) {
    if (w.empty() || !std::isalpha(static_cast<unsigned char>(w[0]))) return false;
    return std::all_of(w.begin(), w.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || c == '-' || c == '\'';
    });
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

/// The single English word a gloss names, or empty: "(fruit) apple" → apple, "to run" → run.
std::string GlossWord(const std::string& gloss) {
    std::string g;
    int depth = 0;
    // Drops text in parentheses at any depth, and a stray ")" never takes the depth below zero.
    for (char c : gloss) {
        if (c == '(') ++depth;
        else if (c == ')') depth = std::max(0, depth - 1);
        else if (depth == 0) g += c;
    }
    g = Trimmed(g);
    // The leads are tried in this order and the rest must be one headword, so "(fruit) apple"
    // gives "apple" but "big dog" gives empty.
    for (const char* lead : {"to ", "a ", "an ", "the "})
        if (g.rfind(lead, 0) == 0) g = Trimmed(g.substr(std::string(lead).size()));
    return IsHeadword(g) ? g : std::string();
}

// One Chinese word offered for an English word; entries order these by rank, then weight.
struct Translation {
    std::string word, pinyin;
    size_t rank;  ///< 0 the word's main sense, 1 another sense of its first gloss, 2 later
    double weight;  ///< how often the word is used for this meaning
};

// Newlines become a literal backslash-n and apostrophes become "*", so a stored keyword or text
// has neither.
std::string Escaped(std::string text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\'') out += '*';
        else out += c;
    }
    return out;
}

}  // namespace

// Lines without a tab are skipped, and so are words containing "(", CMUdict's mark for alternative
// pronunciations. Words are lower-cased, and the first line for a word wins.
std::unordered_map<std::string, std::string> ParseCmudict(const std::string& text) {
    std::unordered_map<std::string, std::string> out;
    ForEachLine(text, [&](std::string_view line) {
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return;
        std::string word(line.substr(0, tab));
        if (word.find('(') != std::string::npos) return;
        out.emplace(Lower(word), Trimmed(line.substr(tab + 1)));
    });
    return out;
}

std::string ArpabetToIpa(const std::string& phones) {
    static const std::unordered_map<std::string, std::string> kIpa = {
        {"AA", "ɑ"}, {"AE", "æ"}, {"AH", "ʌ"}, {"AO", "ɔ"}, {"AW", "aʊ"}, {"AY", "aɪ"}, {"B", "b"},  {"CH", "tʃ"},
        {"D", "d"},  {"DH", "ð"}, {"EH", "ɛ"}, {"ER", "ɝ"}, {"EY", "eɪ"}, {"F", "f"},   {"G", "ɡ"},  {"HH", "h"},
        {"IH", "ɪ"}, {"IY", "i"}, {"JH", "dʒ"}, {"K", "k"}, {"L", "l"},   {"M", "m"},   {"N", "n"},  {"NG", "ŋ"},
        {"OW", "oʊ"}, {"OY", "ɔɪ"}, {"P", "p"}, {"R", "r"}, {"S", "s"},   {"SH", "ʃ"},  {"T", "t"},  {"TH", "θ"},
        {"UH", "ʊ"}, {"UW", "u"}, {"V", "v"},  {"W", "w"},  {"Y", "j"},   {"Z", "z"},   {"ZH", "ʒ"}};
    struct Phone {
        std::string ipa;
        int stress = -1;  ///< -1 consonant
    };
    std::vector<Phone> list;
    std::istringstream in(phones);
    std::string p;
    while (in >> p) {
        // A trailing digit is a vowel's stress; phones without one are consonants and keep -1.
        int stress = -1;
        if (std::isdigit(static_cast<unsigned char>(p.back()))) {
            stress = p.back() - '0';
            p.pop_back();
        }
        auto it = kIpa.find(p);
        // One unknown phone empties the whole result, which EnglishEntries treats as no
        // pronunciation.
        if (it == kIpa.end()) return {};
        std::string ipa = it->second;
        if (stress == 0 && p == "AH") ipa = "ə";
        if (stress == 0 && p == "ER") ipa = "ɚ";
        list.push_back({ipa, stress});
    }
    // A stress mark goes before the syllable: before every consonant at the start of the word,
    // else before the consonant that opens the stressed vowel's syllable, with the consonant
    // before it when that one is followed by a glide (pl, tr, pj).
    std::vector<std::string> marks(list.size());
    // "HH AH0 L OW1" stops its walk back at ə and marks the l, giving "həˈloʊ". In "AH0 P L AY1"
    // the glide l moves the mark before p, giving "əˈplaɪ". In "K AE1 T" every consonant is
    // word-initial, giving "ˈkæt".
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].stress != 1 && list[i].stress != 2) continue;
        size_t at = i;
        while (at > 0 && list[at - 1].stress < 0) --at;
        // Reached only when consonants lie between an earlier vowel and the stressed one; with no
        // consonant just before it, the vowel itself takes the mark.
        if (at > 0 && at < i) {
            const size_t first = at;
            at = i - 1;
            const std::string& g = list[at].ipa;
            if (at > first && (g == "j" || g == "w" || g == "r" || g == "l")) --at;
        }
        marks[at] = list[i].stress == 1 ? "ˈ" : "ˌ";
    }
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) out += marks[i] + list[i].ipa;
    return out;
}

void AddWordnetSenses(const std::string& indexText, const std::string& dataText, const std::string& label,
                      size_t kept, std::unordered_map<std::string, std::vector<std::string>>& senses) {
    std::unordered_map<std::string, std::string> glossAt;
    // First pass: maps each synset offset, the first field of a data line, to its definition with
    // any quoted examples cut off.
    ForEachLine(dataText, [&](std::string_view line) {
        if (line.empty() || line[0] == ' ') return;
        const size_t bar = line.find(" | ");
        if (bar == std::string_view::npos) return;
        std::string gloss(line.substr(bar + 3));
        // The definition only: examples follow as quoted texts after "; ".
        const size_t example = gloss.find("; \"");
        if (example != std::string::npos) gloss.resize(example);
        glossAt.emplace(std::string(line.substr(0, line.find(' '))), Trimmed(gloss));
    });
    ForEachLine(indexText, [&](std::string_view line) {
        if (line.empty() || line[0] == ' ') return;
        std::istringstream in{std::string(line)};
        std::string lemma, pos;
        size_t synsets = 0, pointers = 0;
        in >> lemma >> pos >> synsets >> pointers;
        if (!IsHeadword(lemma)) return;
        std::string skip;
        for (size_t i = 0; i < pointers + 2; ++i) in >> skip;  // pointer symbols, sense counts
        auto& list = senses[lemma];
        size_t added = 0;
        std::string offset;
        // Takes the first kept offsets that have a definition, each prefixed with label; offsets
        // without one don't count.
        while (added < kept && in >> offset) {
            auto g = glossAt.find(offset);
            if (g == glossAt.end() || g->second.empty()) continue;
            list.push_back(label + " " + g->second);
            ++added;
        }
        // Erased only while still empty, so senses added from an earlier part-of-speech file
        // survive a lemma that has none here.
        if (list.empty()) senses.erase(lemma);
    });
}

std::map<std::string, std::string> EnglishEntries(const EnglishSources& sources) {
    std::unordered_map<std::string, std::vector<Translation>> translations;
    for (const auto& e : sources.cedict) {
        // Skips entries whose simplified form fails AllHan or whose pinyin gives no syllables.
        if (!AllHan(e.simplified)) continue;
        const auto syllables = CedictSyllables(e.numberedPinyin, Utf8Chars(e.simplified).size());
        if (syllables.empty()) continue;
        std::string pinyin;
        for (const auto& s : syllables) pinyin += s;
        // A word of many meanings says this one less often: 老师 before 先生 for "teacher".
        auto count = sources.wordCounts.find(e.simplified);
        const double frequency = count == sources.wordCounts.end() ? 0.0 : static_cast<double>(count->second);
        // Measure-word glosses ("CL:") are not meanings. A word counted 1000 times with four
        // meanings weighs 250 for each.
        size_t meanings = 0;
        for (const auto& g : e.glosses)
            if (g.rfind("CL:", 0) != 0) meanings += SplitNonEmpty(g, ';').size();
        meanings = std::max<size_t>(meanings, 1);
        // A slot may hold several meanings ("city; town"); the first meaning of the first slot
        // is the word's main sense and ranks first.
        for (size_t slot = 0; slot < e.glosses.size(); ++slot) {
            size_t piece = 0;
            for (const auto& meaning : SplitNonEmpty(e.glosses[slot], ';')) {
                const std::string word = GlossWord(meaning);
                // Glosses "city; town" and "county" give city rank 0, town rank 1 and county rank
                // 2; piece also counts meanings that name no word.
                const size_t rank = slot == 0 && piece == 0 ? 0 : slot == 0 ? 1 : 2;
                ++piece;
                if (word.empty()) continue;
                auto& list = translations[word];
                // One Translation per Chinese word per English word: the first one met is kept.
                if (std::none_of(list.begin(), list.end(), [&](const Translation& t) { return t.word == e.simplified; }))
                    list.push_back({e.simplified, pinyin, rank, frequency / static_cast<double>(meanings)});
            }
        }
    }
    std::map<std::string, std::string> entries;
    auto build = [&](const std::string& word) {
        std::string text = word + "\n";
        // The pronunciation is looked up in lower case, while senses and translations use the
        // exact spelling.
        if (auto p = sources.pronunciations.find(Lower(word)); p != sources.pronunciations.end()) {
            const std::string ipa = ArpabetToIpa(p->second);
            if (!ipa.empty()) text += "[" + ipa + "]\n";
        }
        bool any = false;
        if (auto s = sources.senses.find(word); s != sources.senses.end()) {
            std::string part;
            int n = 0;
            for (const auto& sense : s->second) {
                const std::string label = sense.substr(0, sense.find(' '));
                const std::string definition = sense.substr(sense.find(' ') + 1);
                // Numbering restarts at 1 when the part label changes. Later senses of the same
                // part show spaces as wide as the label instead, as in "n. 1. …" followed by "
                // 2. …".
                n = label == part ? n + 1 : 1;
                part = label;
                text += (n == 1 ? label : std::string(label.size(), ' ')) + " " + std::to_string(n) + ". " + definition + "\n";
                any = true;
            }
        }
        if (auto t = translations.find(word); t != translations.end()) {
            auto list = t->second;
            // Rank first, then higher weight, then fewer bytes; the stable sort keeps CEDICT order
            // for full ties.
            std::stable_sort(list.begin(), list.end(), [](const Translation& a, const Translation& b) {
                if (a.rank != b.rank) return a.rank < b.rank;
                if (a.weight != b.weight) return a.weight > b.weight;
                return a.word.size() < b.word.size();
            });
            if (list.size() > kChineseWords) list.resize(kChineseWords);
            text += "汉语：";
            for (size_t i = 0; i < list.size(); ++i) text += (i ? "；" : "") + list[i].word + " " + list[i].pinyin;
            text += "\n";
            any = true;
        }
        // A word with neither senses nor Chinese words gets no entry, even if it has a
        // pronunciation.
        if (!any) return;
        // Drops the last line's newline.
        text.pop_back();
        entries[Escaped(word)] = Escaped(text);
    };
    for (const auto& [word, list] : translations) build(word);
    // WordNet lemmas not yet entered are built only when CMUdict has that exact spelling.
    for (const auto& [lemma, list] : sources.senses)
        if (!entries.count(Escaped(lemma)) && sources.pronunciations.count(lemma)) build(lemma);
    return entries;
}

size_t GenerateEnglishDictionary(const std::string& sourcesDir, const std::string& programFolder) {
    const std::string prepared = sourcesDir + "/prepared/";
    const std::string wordnet = sourcesDir + "/wordnet/";
    EnglishSources sources;
    sources.pronunciations = ParseCmudict(ReadFile(prepared + "cmudict.tsv"));
    // Files are read noun, verb, adjective, adverb, so each word's senses stay grouped by label,
    // which the numbering in build relies on.
    for (const auto& [file, label] : std::vector<std::pair<std::string, std::string>>{
             {"noun", "n."}, {"verb", "v."}, {"adj", "adj."}, {"adv", "adv."}})
        AddWordnetSenses(ReadFile(wordnet + "index." + file), ReadFile(wordnet + "data." + file), label, kSensesPerPart,
                         sources.senses);
    sources.cedict = ParseCedict(ReadFile(prepared + "cedict.txt"));
    ForEachLine(ReadFile(prepared + "jieba-dict.txt"), [&](std::string_view line) {
        const auto f = SplitNonEmpty(line, ' ');
        // The first field is the word and the second its count; a later line for the same word
        // replaces the earlier one.
        if (f.size() >= 2) sources.wordCounts[f[0]] = std::atoll(f[1].c_str());
    });
    const auto entries = EnglishEntries(sources);
    std::vector<std::vector<std::string>> rows;
    rows.reserve(entries.size());
    for (const auto& [keyword, text] : entries) rows.push_back({keyword, text});
    // Written under the table name "oxford7", keyed on the keyword column.
    WriteNamedTable(programFolder + "/AppData/Common/EngBaseDict.data", "oxford7", KeyEncoding::Utf8,
                    "keyword text, detailtxt text", rows, "keyword");
    return rows.size();
}

}  // namespace szt::datagen
