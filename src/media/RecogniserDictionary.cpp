/*
 * Builds recogniser dictionary lines from GBK sentences. PhoneString strips marks, lowercases,
 * converts to UTF-8, replaces whole words by their transcriptions, then replaces symbols by phones
 * in two passes. Build feeds it each candidate, with the pronunciation list cached in the object
 * and the phone table reread on every call. FileText lays the entries out under the two silence
 * lines.
 */
#include "media/RecogniserDictionary.h"

#include <cstdio>
#include <fstream>

#include "text/Encoding.h"
#include "text/GbkSearch.h"
#include "text/SentenceKey.h"
#include "text/Trim.h"

namespace szt {
namespace {

// The phone string is UTF-8 from its first step on: replaced byte by byte, not by GBK
// characters.
void ReplaceBytes(std::string& s, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    // The search resumes after the inserted text, so a replacement that contains from is not
    // replaced again.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

// A run of at most `longest` spaces becomes one space: its own pass matches it, and the longer
// passes ran first.
void CollapseSpaces(std::string& s, size_t longest) {
    for (size_t run = longest; run >= 2; --run) ReplaceBytes(s, std::string(run, ' '), " ");
}

std::vector<std::pair<std::string, std::string>> ReadPhoneTable(const std::string& path) {
    std::vector<std::pair<std::string, std::string>> table;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        line = Trim(line);
        // A line with no blank after its symbol is skipped; the first field is the symbol and the
        // rest is its phones.
        const size_t space = line.find(' ', 1);
        if (line.empty() || space == std::string::npos) continue;
        table.emplace_back(Trim(line.substr(0, space)), Trim(line.substr(space + 1)));
    }
    return table;
}

}  // namespace

std::string RecogniserDictionary::PhoneString(const std::string& sentence, const std::vector<std::string>& marks,
                                              const std::vector<std::pair<std::string, std::string>>& pronunciations,
                                              const std::vector<std::pair<std::string, std::string>>& phoneTable) {
    std::string s = Trim(sentence);
    for (const std::string& mark : marks) ReplaceAll(s, mark, "");
    ReplaceAll(s, Utf8ToGbk("　"), "");
    // Padding both ends with a space lets ' word ' match whole words at the sentence's start and
    // end as well.
    std::string p = " " + GbkToUtf8(GbkToLower(s)) + " ";
    for (const auto& [word, transcription] : pronunciations) {
        const std::string f = " " + Trim(GbkToLower(word)) + " ";
        // The replacement keeps the blanks around it, so the next word still matches; its
        // asterisks become blanks right after the loop.
        if (p.find(f) != std::string::npos) ReplaceBytes(p, f, " *" + transcription + "* ");
    }
    ReplaceBytes(p, "*", " ");
    CollapseSpaces(p, 5);
    char code[32];
    // Two passes: every symbol first becomes a numbered code such as **0007 for entry 7, and only
    // then does each code become its phones. Phones put in for one symbol are therefore never
    // scanned for other symbols. Table order decides which symbol wins where symbols overlap.
    for (size_t k = 0; k < phoneTable.size(); ++k) {
        std::snprintf(code, sizeof code, "**%04zu", k);
        ReplaceBytes(p, phoneTable[k].first, code);
    }
    for (size_t k = 0; k < phoneTable.size(); ++k) {
        std::snprintf(code, sizeof code, "**%04zu", k);
        ReplaceBytes(p, code, " " + phoneTable[k].second + " ");
    }
    p = Trim(p);
    CollapseSpaces(p, 4);
    // A doubled vowel with a blank between, as in 'i i', becomes 'i:'; the lines after it drop
    // blanks before a colon and merge doubled colons.
    for (const char* vowel : {"a", "o", "e", "i", "u"})
        ReplaceBytes(p, std::string(vowel) + " " + vowel, std::string(vowel) + ":");
    ReplaceBytes(p, " :", ":");
    ReplaceBytes(p, "  :", ":");
    ReplaceBytes(p, "::", ":");
    ReplaceBytes(p, "::", ":");
    return p;
}

std::vector<RecogniserDictionary::Entry> RecogniserDictionary::Build(const std::vector<std::string>& candidates,
                                                                     const std::vector<std::string>& marks) {
    if (pronunciations_.empty()) {
        std::ifstream in(listPath_, std::ios::binary);
        // Lines pair up as a word, then its transcription; a word on the last line with no partner
        // gets an empty transcription.
        for (std::string word, transcription; std::getline(in, word);) {
            if (!std::getline(in, transcription)) transcription.clear();
            pronunciations_.emplace_back(Trim(word), Trim(transcription));
        }
    }
    const auto table = ReadPhoneTable(tablePath_);
    std::vector<Entry> entries;
    for (const std::string& candidate : candidates) {
        const std::string sentence = Trim(candidate);
        if (sentence.find_first_of("0123456789") != std::string::npos) continue;
        entries.emplace_back(sentence, PhoneString(sentence, marks, pronunciations_, table));
    }
    return entries;
}

std::string RecogniserDictionary::FileText(const std::vector<Entry>& entries) {
    const std::string gap(8, ' ');
    // Each line is the id, eight blanks, the bracketed sentence, eight blanks, then the phones;
    // silB has id 0, silE id 1, and every entry id 2.
    std::string out = "0" + gap + "[silB]" + gap + "silB\r\n" + "1" + gap + "[silE]" + gap + "silE\r\n";
    for (const auto& [sentence, phones] : entries) out += "2" + gap + "[" + sentence + "]" + gap + phones + "\r\n";
    return out;
}

}  // namespace szt
