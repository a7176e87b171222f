/*
 * Wraps the pocketsphinx decoder as a grammar recogniser. LoadGrammar builds a configuration from
 * the acoustic model folder, a pronunciation dictionary and a JSGF grammar, then creates the
 * decoder. Decode passes one utterance of 16-bit samples through that decoder and returns the
 * hypothesis as the recognised word. Decode yields nothing until a LoadGrammar call has succeeded.
 * The decoder belongs to this object and is freed on reload and on destruction.
 */
#include "platform/speech/PocketsphinxRecognizer.h"

#include <pocketsphinx.h>
#include <unistd.h>

namespace szt {

std::string PocketsphinxRecognizer::DefaultModelFolder() { return "/usr/share/pocketsphinx/model/en-us/en-us"; }
std::string PocketsphinxRecognizer::DefaultEnglishDictionary() {
    return "/usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict";
}
bool PocketsphinxRecognizer::Available() {
    // Both must be readable: the model folder's mdef file and the English dictionary.
    return access((DefaultModelFolder() + "/mdef").c_str(), R_OK) == 0 &&
           access(DefaultEnglishDictionary().c_str(), R_OK) == 0;
}

PocketsphinxRecognizer::PocketsphinxRecognizer(std::string modelFolder)
    : model_(modelFolder.empty() ? DefaultModelFolder() : std::move(modelFolder)) {}

PocketsphinxRecognizer::~PocketsphinxRecognizer() {
    if (decoder_) ps_free(decoder_);
}

bool PocketsphinxRecognizer::LoadGrammar(const std::string& jsgfPath, const std::string& dictionaryPath) {
    // The old decoder is freed before the new one is built, so after a failed load no decoder
    // remains and Decode returns an empty outcome.
    if (decoder_) {
        ps_free(decoder_);
        decoder_ = nullptr;
    }
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", model_.c_str(), "-dict", dictionaryPath.c_str(),
                                   "-jsgf", jsgfPath.c_str(), "-logfn", "/dev/null", nullptr);
    if (!config) {
        error_ = "the recogniser's settings were refused";
        return false;
    }
    decoder_ = ps_init(config);
    cmd_ln_free_r(config);
    if (!decoder_) {
        error_ = "the grammar or its dictionary could not be loaded: " + jsgfPath;
        return false;
    }
    error_.clear();
    return true;
}

GrammarRecognizer::Outcome PocketsphinxRecognizer::Decode(const int16_t* samples, size_t count) {
    Outcome outcome;
    if (!decoder_) return outcome;
    if (ps_start_utt(decoder_) < 0) return outcome;
    // Samples are fed in blocks of 2048; 5000 samples go in as 2048, 2048 and 904.
    constexpr size_t kChunk = 2048;
    for (size_t at = 0; at < count; at += kChunk)
        ps_process_raw(decoder_, samples + at, std::min(kChunk, count - at), FALSE, FALSE);
    ps_end_utt(decoder_);
    int32 score = 0;
    const char* hyp = ps_get_hyp(decoder_, &score);
    // An empty hypothesis counts as not recognised, just like a null one.
    if (hyp && *hyp) {
        outcome.recognised = true;
        outcome.word = hyp;
    }
    return outcome;
}

}  // namespace szt
