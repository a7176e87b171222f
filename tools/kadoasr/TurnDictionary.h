#pragma once
/// The sentence dictionary of a dialogue turn, as the program writes it: lines of three
/// columns separated by eight spaces, "2        [sentence]        PH ON ES", with the two
/// silence lines "0 … [silB] … silB" and "1 … [silE] … silE" first. The recogniser turns it
/// into a grammar of one word per sentence.
#include <string>
#include <vector>

namespace szt::kadoasr {

struct SentenceEntry {
    std::string text;    ///< what is reported when the sentence is heard (bytes as written)
    std::string phones;  ///< the acoustic model's phones, separated by blanks
};

/// The sentence lines of a dictionary text; silence lines and lines of another shape are left
/// out.
std::vector<SentenceEntry> ParseTurnDictionary(const std::string& text);

/// The grammar the decoder loads: sentence i is the word "s<i>"; a sentence with a phone the
/// model lacks is left out (its index goes into `skipped`).
struct TurnGrammar {
    std::string jsgf;        ///< empty when no sentence can be said
    std::string dictionary;  ///< "s0 HH AH L OW" lines
    std::vector<size_t> skipped;
};
TurnGrammar MakeTurnGrammar(const std::vector<SentenceEntry>& entries);

/// The entry a heard word ("s3") names; -1 for anything else.
int EntryOfWord(const std::string& word, size_t entries);

}  // namespace szt::kadoasr
