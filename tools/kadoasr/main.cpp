// kadoasr: the dialogue practice's recogniser. It listens to the microphone (or reads a sound
// file) and reports each utterance as the sentence of the turn's dictionary it was:
//
//   kadoasr -inmic yes -hmm MODEL_FOLDER -lm LANGUAGE_MODEL -dict TURN_DICTIONARY
//   kadoasr -infile SOUND.wav -hmm MODEL_FOLDER -dict TURN_DICTIONARY
//
// For every utterance it writes "pass1_best: …" and then, when it heard a sentence of the
// dictionary, "sentence1: silB <the sentence as written in the dictionary> silE". The turn's
// sentences are the whole grammar, so the language model named by -lm is not read. A model
// folder without an acoustic model falls back to the installed English one. With -inmic it
// runs until it is ended; with -infile it ends after the file.
#include <pulse/error.h>
#include <pulse/simple.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "TurnDictionary.h"
#include "platform/audio/SpeechSegmenter.h"
#include "platform/audio/WaveFileWriter.h"
#include "platform/speech/PocketsphinxRecognizer.h"

namespace {

using namespace szt;
using namespace szt::kadoasr;
namespace fs = std::filesystem;

int Usage(const std::string& why) {
    std::fprintf(stderr, "kadoasr: %s\nusage: kadoasr (-inmic yes | -infile SOUND.wav) -hmm MODEL_FOLDER [-lm FILE] -dict DICTIONARY\n",
                 why.c_str());
    return 2;
}

/// The file's sound as 16 kHz mono: channels averaged, other rates resampled linearly.
std::vector<int16_t> Samples16k(const WaveInfo& info) {
    const size_t channels = info.format.channels;
    const size_t frames = info.samples.size() / 2 / channels;
    std::vector<double> mono(frames);
    for (size_t i = 0; i < frames; ++i) {
        double sum = 0;
        for (size_t c = 0; c < channels; ++c) {
            int16_t v;
            std::memcpy(&v, info.samples.data() + (i * channels + c) * 2, 2);
            sum += v;
        }
        mono[i] = sum / channels;
    }
    if (frames == 0) return {};
    const double step = double(info.format.sampleRate) / 16000.0;
    std::vector<int16_t> out;
    for (double at = 0; at + 1 < frames; at += step) {
        const size_t i = static_cast<size_t>(at);
        const double f = at - i;
        out.push_back(static_cast<int16_t>(mono[i] * (1 - f) + mono[i + 1] * f));
    }
    return out;
}

class Reporter {
public:
    Reporter(PocketsphinxRecognizer& rec, const std::vector<SentenceEntry>& entries) : rec_(rec), entries_(entries) {}
    void Utterance(const std::vector<int16_t>& samples) {
        const auto outcome = rec_.Decode(samples.data(), samples.size());
        const int entry = outcome.recognised ? EntryOfWord(outcome.word, entries_.size()) : -1;
        if (entry < 0) {
            std::printf("pass1_best: (nothing of the dictionary)\n");
        } else {
            const std::string& text = entries_[static_cast<size_t>(entry)].text;
            std::printf("pass1_best: %s\nsentence1: silB %s silE\n", text.c_str(), text.c_str());
        }
        std::fflush(stdout);
    }

private:
    PocketsphinxRecognizer& rec_;
    const std::vector<SentenceEntry>& entries_;
};

int ListenToMicrophone(Reporter& reporter) {
    pa_sample_spec format{PA_SAMPLE_S16LE, 16000, 1};
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.fragsize = SpeechSegmenter::kFrame * 2;  // 20 ms: the server's default loses the first words
    int error = 0;
    pa_simple* mic =
        pa_simple_new(nullptr, "kadoasr", PA_STREAM_RECORD, nullptr, "dialogue", &format, nullptr, &attr, &error);
    if (!mic) {
        std::fprintf(stderr, "kadoasr: no sound input: %s\n", pa_strerror(error));
        return 1;
    }
    std::printf("READY....\n");
    std::fflush(stdout);
    SpeechSegmenter segmenter;
    int16_t frame[SpeechSegmenter::kFrame];
    for (;;) {
        if (pa_simple_read(mic, frame, sizeof frame, &error) < 0) {
            std::fprintf(stderr, "kadoasr: the sound input ended: %s\n", pa_strerror(error));
            pa_simple_free(mic);
            return 1;
        }
        if (auto utterance = segmenter.Feed(frame)) reporter.Utterance(*utterance);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> args;
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if (name.empty() || name[0] != '-' || i + 1 >= argc) return Usage("unexpected argument: " + name);
        args[name] = argv[i + 1];
    }
    for (const auto& [name, value] : args)
        if (name != "-inmic" && name != "-infile" && name != "-hmm" && name != "-lm" && name != "-dict")
            return Usage("unknown option: " + name);
    const bool mic = args["-inmic"] == "yes";
    if (mic == (args.count("-infile") > 0)) return Usage("give either -inmic yes or -infile");
    if (!args.count("-dict")) return Usage("no -dict");

    std::ifstream dictFile(args["-dict"], std::ios::binary);
    if (!dictFile) {
        std::fprintf(stderr, "kadoasr: cannot read the dictionary %s\n", args["-dict"].c_str());
        return 1;
    }
    std::stringstream dictText;
    dictText << dictFile.rdbuf();
    const std::vector<SentenceEntry> entries = ParseTurnDictionary(dictText.str());
    const TurnGrammar grammar = MakeTurnGrammar(entries);
    for (size_t i : grammar.skipped)
        std::fprintf(stderr, "kadoasr: \"%s\" has phones the model lacks; it cannot be heard\n", entries[i].text.c_str());
    if (grammar.jsgf.empty()) {
        std::fprintf(stderr, "kadoasr: the dictionary %s has no sentence that can be heard\n", args["-dict"].c_str());
        return 1;
    }

    std::string model = args["-hmm"];
    if (model.empty() || !fs::exists(fs::path(model) / "mdef")) model = PocketsphinxRecognizer::DefaultModelFolder();
    std::string pattern = (fs::temp_directory_path() / "kadoasr-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "kadoasr: cannot make a working folder\n");
        return 1;
    }
    const fs::path work = pattern;
    std::ofstream(work / "turn.jsgf") << grammar.jsgf;
    std::ofstream(work / "turn.dict") << grammar.dictionary;
    PocketsphinxRecognizer recognizer(model);
    const bool loaded = recognizer.LoadGrammar((work / "turn.jsgf").string(), (work / "turn.dict").string());
    std::error_code ignored;
    fs::remove_all(work, ignored);
    if (!loaded) {
        std::fprintf(stderr, "kadoasr: %s\n", recognizer.Error().c_str());
        return 1;
    }
    Reporter reporter(recognizer, entries);
    if (mic) return ListenToMicrophone(reporter);

    const WaveInfo wave = ReadWaveFile(args["-infile"]);
    if (!wave.valid || wave.format.bitsPerSample != 16 || wave.format.channels == 0) {
        std::fprintf(stderr, "kadoasr: %s is not a 16-bit WAV file\n", args["-infile"].c_str());
        return 1;
    }
    reporter.Utterance(Samples16k(wave));
    return 0;
}
