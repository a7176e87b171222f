/*
 * Builds recognition grammars from expected answers. ReadGrammarWords and CommandGrammarXml turn a
 * word file into the XML command grammar. EnglishLexicon loads a pronouncing dictionary, which
 * PronounceAnswer uses for non-Chinese answers, with pinyin phones as the fallback. JsgfGrammar
 * and GrammarDictionary must be given the same answers vector: both name answer i "answer"+i, and
 * neither produces anything for an answer without phones. Every grammar alternative therefore has
 * dictionary entries, and AnswerIndexOf maps a heard word back to i.
 */
#include "media/SpeechGrammar.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "media/PinyinPhones.h"
#include "text/Encoding.h"
#include "text/Trim.h"

namespace szt {

std::optional<std::vector<std::string>> ReadGrammarWords(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::string> words;
    for (std::string line; std::getline(in, line);) {
        line = Trim(line);
        if (line.empty()) continue;
        bool seen = false;
        // The linear scan keeps the first occurrence and the file order; n distinct lines cost
        // about n squared comparisons.
        for (const std::string& w : words) seen = seen || w == line;
        if (!seen) words.push_back(line);
    }
    return words;
}

std::string CommandGrammarXml(const std::vector<std::string>& words) {
    std::string out;
    // Each GBK line is converted to UTF-8 and ended with CR LF; the ASCII markup is unchanged,
    // since GBK extends ASCII.
    auto line = [&out](const std::string& gbk) { out += GbkToUtf8(gbk) + "\r\n"; };
    line("<?xml version=\"1.0\"?>");
    line("<GRAMMAR LANGID = \"804\">");
    line("<DEFINE>");
    // IDs and rules share one numbering: word i becomes CMDi with VAL i, so two words give CMD0
    // and CMD1.
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string n = std::to_string(i);
        line("<ID NAME = \"CMD" + n + "\" VAL=\"" + n + "\"/>");
    }
    line("</DEFINE>");
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string n = std::to_string(i);
        line("<RULE NAME =\"CMD" + n + "\" ID = \"CMD" + n + "\" TOPLEVEL = \"ACTIVE\">");
        line("<L><P>" + words[i] + "</P></L></RULE>");
    }
    line("</GRAMMAR>");
    return out;
}

bool EnglishLexicon::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) {
        const size_t space = line.find(' ');
        // A line with no space has no phones and is skipped.
        if (space == std::string::npos) continue;
        const std::string word = line.substr(0, space);
        if (word.find('(') != std::string::npos) continue;  // a second pronunciation
        std::string phones = Trim(line.substr(space + 1));
        // Comments after "#" are not phones.
        if (const size_t hash = phones.find('#'); hash != std::string::npos) phones = Trim(phones.substr(0, hash));
        // emplace keeps the first entry for a word, so a later repeated line does not replace it.
        words_.emplace(word, phones);
    }
    // A file that opens but yields no entry counts as a failed load.
    return !words_.empty();
}

std::string EnglishLexicon::Phones(std::string_view sentence) const {
    std::string phones;
    std::string word;
    // An empty word, as between two separators, is no failure and adds nothing.
    auto flush = [&]() -> bool {
        if (word.empty()) return true;
        auto it = words_.find(word);
        word.clear();
        if (it == words_.end()) return false;
        phones += (phones.empty() ? "" : " ") + it->second;
        return true;
    };
    for (char c : sentence) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Letters and apostrophes build a lower-cased word, and any other character ends it. "Good
        // morning!" gives good, then morning, which the '!' flushes.
        if (std::isalpha(u) || c == '\'') {
            word += static_cast<char>(std::tolower(u));
        } else if (!flush()) {
            // One unknown word voids the whole sentence.
            return {};
        }
    }
    if (!flush()) return {};
    return phones;
}

GrammarAnswer PronounceAnswer(const std::string& gbkAnswer, const EnglishLexicon& english, const std::string& pinyin) {
    GrammarAnswer a{gbkAnswer, {}};
    bool chinese = false;
    // Any byte at 0x80 or above marks the answer as Chinese, because GBK's two-byte characters set
    // the high bit of their lead byte.
    for (unsigned char c : gbkAnswer) chinese = chinese || c >= 0x80;
    if (!chinese) {
        const std::string phones = english.Phones(gbkAnswer);
        if (!phones.empty()) a.phones.push_back(phones);
        // A number in digits has no English word; it is said by the pinyin given for it.
        else if (!pinyin.empty()) a.phones = WordPhones(pinyin);
        return a;
    }
    a.phones = WordPhones(pinyin);
    // Characters without a reading leave nothing to say; an empty pronunciation would stop
    // the whole grammar from loading.
    std::erase(a.phones, std::string());
    return a;
}

std::string JsgfGrammar(const std::vector<GrammarAnswer>& answers) {
    std::string alternatives;
    for (size_t i = 0; i < answers.size(); ++i) {
        // Answers without phones are left out but keep their index. With answers 0 and 2
        // pronounced, the rule reads "answer0 | answer2".
        if (answers[i].phones.empty()) continue;
        alternatives += (alternatives.empty() ? "" : " | ") + std::string("answer") + std::to_string(i);
    }
    // With no pronounceable answer the result is an empty string, not a grammar with an empty
    // rule.
    if (alternatives.empty()) return {};
    return "#JSGF V1.0;\ngrammar answers;\npublic <answer> = " + alternatives + ";\n";
}

std::string GrammarDictionary(const std::vector<GrammarAnswer>& answers) {
    std::string out;
    for (size_t i = 0; i < answers.size(); ++i) {
        for (size_t k = 0; k < answers[i].phones.size(); ++k) {
            out += "answer" + std::to_string(i);
            // The first pronunciation is plain "answeri", and later ones are "answeri(2)",
            // "answeri(3)", the same alternate form the lexicon file uses.
            if (k > 0) out += "(" + std::to_string(k + 1) + ")";
            out += " " + answers[i].phones[k] + "\n";
        }
    }
    return out;
}

int AnswerIndexOf(std::string_view heard) {
    constexpr std::string_view kPrefix = "answer";
    // The prefix must be followed by at least one character, so "answer" alone, or anything else,
    // gives -1.
    if (heard.substr(0, kPrefix.size()) != kPrefix || heard.size() == kPrefix.size()) return -1;
    int n = 0;
    for (char c : heard.substr(kPrefix.size())) {
        if (c < '0' || c > '9') return -1;
        // Only digits may follow: "answer12" gives 12, and "answer1x" gives -1.
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace szt
