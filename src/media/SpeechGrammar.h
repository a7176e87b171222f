#pragma once
/// The expected answers of a question as recognition grammars: the XML command grammar
/// "CmdCtrl.xml" (written for whatever reads that format) and the JSGF grammar with its
/// pronunciation dictionary that the recogniser loads. Each answer is one word of the JSGF
/// grammar ("answer0", "answer1", …) spelled by the phones of the whole answer, so what is
/// heard maps straight back to an answer.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace szt {

/// The distinct non-blank lines of a word file, trimmed (GBK); empty when it does not exist.
std::optional<std::vector<std::string>> ReadGrammarWords(const std::string& path);

/// The XML command grammar of the words: GBK turned to UTF-8, lines ending in CR LF, the
/// words as they are.
std::string CommandGrammarXml(const std::vector<std::string>& gbkWords);

/// English pronunciations: word (lower case) → its phones, first pronunciation only.
class EnglishLexicon {
public:
    /// Reads a CMUdict-style file ("word PH ONES", "word(2) …"); false when it cannot.
    bool Load(const std::string& path);
    /// The phones of a sentence, word by word; empty when a word is unknown.
    std::string Phones(std::string_view sentence) const;
    bool Empty() const { return words_.empty(); }

private:
    std::map<std::string, std::string> words_;
};

struct GrammarAnswer {
    std::string text;                 ///< the answer as written (GBK)
    std::vector<std::string> phones;  ///< its pronunciations; none: it cannot be recognised
};

/// The pronunciations of an answer: English through the lexicon; Chinese, and a number the
/// lexicon cannot spell, through `pinyin` (toneless or toned syllables separated by blanks).
GrammarAnswer PronounceAnswer(const std::string& gbkAnswer, const EnglishLexicon& english,
                              const std::string& pinyin);

/// The JSGF grammar and the dictionary of the answers that have phones; the word of answer i
/// is "answer" + i.
std::string JsgfGrammar(const std::vector<GrammarAnswer>& answers);
std::string GrammarDictionary(const std::vector<GrammarAnswer>& answers);
/// The answer index of a heard word; -1 for anything else.
int AnswerIndexOf(std::string_view heardWord);

}  // namespace szt
