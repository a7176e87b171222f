#pragma once
/// A speech recogniser that picks what was said out of a small grammar of expected answers.
#include <cstdint>
#include <string>

namespace szt {

class GrammarRecognizer {
public:
    struct Outcome {
        bool recognised = false;  ///< false: the utterance matched nothing of the grammar
        std::string word;         ///< the grammar's word that was heard
    };
    virtual ~GrammarRecognizer() = default;
    /// Loads a JSGF grammar whose words the pronunciation dictionary spells in phones.
    /// False, with Error(), when either cannot be loaded.
    virtual bool LoadGrammar(const std::string& jsgfPath, const std::string& dictionaryPath) = 0;
    /// Decodes one utterance of 16 kHz 16-bit mono sound against the loaded grammar.
    virtual Outcome Decode(const int16_t* samples, size_t count) = 0;
    virtual std::string Error() const = 0;
};

}  // namespace szt
