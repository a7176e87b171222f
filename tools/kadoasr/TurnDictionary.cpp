/*
 * Parses a turn's dictionary text into sentence entries and builds a JSGF grammar and a
 * pronunciation dictionary from them, with one word per usable sentence. EntryOfWord maps a heard
 * word back to its entry. This works because MakeTurnGrammar names each word "s" plus the entry's
 * index.
 */
#include "TurnDictionary.h"

#include <set>
#include <sstream>

namespace szt::kadoasr {
namespace {

// The columns must be separated by exactly eight spaces, so a line using tabs or another count of
// spaces is dropped.
constexpr std::string_view kSeparator = "        ";

bool KnownPhone(const std::string& phone) {
    static const std::set<std::string> kPhones = {
        "AA", "AE", "AH", "AO", "AW", "AY", "B", "CH", "D", "DH", "EH", "ER", "EY", "F", "G", "HH", "IH", "IY", "JH", "K",
        "L",  "M",  "N",  "NG", "OW", "OY", "P", "R",  "S", "SH", "T",  "TH", "UH", "UW", "V",  "W", "Y",  "Z",  "ZH", "SIL"};
    return kPhones.count(phone) > 0;
}

std::string TrimmedLine(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

}  // namespace

std::vector<SentenceEntry> ParseTurnDictionary(const std::string& text) {
    std::vector<SentenceEntry> entries;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Removing the trailing CR and spaces lets CRLF files parse and keeps them out of the last
        // phone.
        line = TrimmedLine(line);
        const size_t open = line.find(std::string(kSeparator) + "[");
        if (open == std::string::npos || line.substr(0, open) != "2") continue;
        const size_t close = line.rfind(std::string("]") + std::string(kSeparator));
        if (close == std::string::npos || close < open + kSeparator.size()) continue;
        SentenceEntry e;
        e.text = line.substr(open + kSeparator.size() + 1, close - open - kSeparator.size() - 1);
        e.phones = line.substr(close + 1 + kSeparator.size());
        entries.push_back(std::move(e));
    }
    return entries;
}

TurnGrammar MakeTurnGrammar(const std::vector<SentenceEntry>& entries) {
    TurnGrammar g;
    std::string alternatives;
    for (size_t i = 0; i < entries.size(); ++i) {
        std::istringstream phones(entries[i].phones);
        std::string phone, spelled;
        bool known = true;
        for (; phones >> phone;) {
            // One unknown phone, such as the lowercase "im", makes the whole entry unsayable.
            known = known && KnownPhone(phone);
            spelled += (spelled.empty() ? "" : " ") + phone;
        }
        if (!known || spelled.empty()) {
            g.skipped.push_back(i);
            continue;
        }
        // The word is named by the entry's index rather than a running count, so skipping entry 1
        // of three gives s0 and s2.
        const std::string word = "s" + std::to_string(i);
        g.dictionary += word + " " + spelled + "\n";
        alternatives += (alternatives.empty() ? "" : " | ") + word;
    }
    if (!alternatives.empty()) g.jsgf = "#JSGF V1.0;\ngrammar turn;\npublic <sentence> = " + alternatives + ";\n";
    return g;
}

int EntryOfWord(const std::string& word, size_t entries) {
    if (word.size() < 2 || word[0] != 's') return -1;
    size_t n = 0;
    for (size_t i = 1; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9') return -1;
        n = n * 10 + static_cast<size_t>(word[i] - '0');
        // The range is checked at each digit, so n cannot overflow; with 3 entries, "s3" fails
        // here.
        if (n >= entries) return -1;
    }
    return static_cast<int>(n);
}

}  // namespace szt::kadoasr
