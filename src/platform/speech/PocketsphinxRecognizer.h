#pragma once
/// The grammar recogniser on pocketsphinx, with the installed English acoustic model.
#include <string>

#include "platform/GrammarRecognizer.h"

typedef struct ps_decoder_s ps_decoder_t;

namespace szt {

class PocketsphinxRecognizer : public GrammarRecognizer {
public:
    /// The acoustic model folder; empty: Debian's en-us model.
    explicit PocketsphinxRecognizer(std::string modelFolder = {});
    ~PocketsphinxRecognizer() override;
    bool LoadGrammar(const std::string& jsgfPath, const std::string& dictionaryPath) override;
    Outcome Decode(const int16_t* samples, size_t count) override;
    std::string Error() const override { return error_; }

    static std::string DefaultModelFolder();
    /// Debian's English pronunciation dictionary (CMUdict), beside the model.
    static std::string DefaultEnglishDictionary();
    static bool Available();

private:
    std::string model_;
    ps_decoder_t* decoder_ = nullptr;
    std::string error_;
};

}  // namespace szt
