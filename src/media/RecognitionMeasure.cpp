// Measures the grammar recogniser on synthetic speech: English dialogue sentences spoken by
// flite and by espeak-ng, each decoded against its turn's 3–5 candidates, and Chinese answers
// spoken by espeak-ng's cmn-latn-pinyin voice at several speeds and pitches, decoded against
// sets of 3–6 expected answers through the pinyin-to-English-phone dictionary.
// scripts/measure-recognition runs it; every figure it prints comes from this run.
//
//   szt_recognition_measure WORK_FOLDER
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "media/PinyinPhones.h"
#include "media/SpeechGrammar.h"
#include "platform/audio/WaveFileWriter.h"
#include "platform/headless/PosixProcessRunner.h"
#include "platform/speech/PocketsphinxRecognizer.h"
#include "text/Encoding.h"

namespace {

using namespace szt;

// One English dialogue turn. Each entry lists the spoken sentence first, and the check heard == 0
// relies on that.
struct EnglishTurn {
    const char* said;
    std::vector<const char*> candidates;  // the said sentence is one of them
};

const std::vector<EnglishTurn> kEnglish = {
    {"Good morning", {"Good morning", "Good night", "Thank you", "See you tomorrow"}},
    {"What is your name", {"What is your name", "How old are you", "Where do you live"}},
    {"My name is Tom", {"My name is Tom", "I am fine thank you", "I like apples", "It is sunny today"}},
    {"How old are you", {"How old are you", "How are you", "What time is it", "Who is she"}},
    {"I am nine years old", {"I am nine years old", "I have a brother", "I go to school by bus"}},
    {"Do you have a sister", {"Do you have a sister", "Do you like rice", "Can you swim", "Is it cold today"}},
    {"What is the weather like today",
     {"What is the weather like today", "What do you want to eat", "Where is your school", "Good bye"}},
    {"It is raining", {"It is raining", "It is my pencil", "I like noodles", "See you later", "Yes please"}},
    {"I like noodles and eggs", {"I like noodles and eggs", "I like my teacher", "My father is a doctor"}},
    {"See you tomorrow", {"See you tomorrow", "Good morning", "Nice to meet you", "Thank you very much"}},
};

// A set of Chinese answers: the characters are spoken and printed, and the pinyin goes to
// PronounceAnswer to build their pronunciation.
struct ChineseSet {
    const char* name;
    std::vector<std::pair<const char*, const char*>> answers;  // characters, pinyin
};

const std::vector<ChineseSet> kChinese = {
    {"四/十 and numbers", {{"四", "si"}, {"十", "shi"}, {"七", "qi"}, {"八", "ba"}}},
    {"春/村", {{"春", "chun"}, {"村", "cun"}, {"夏", "xia"}}},
    {"船/窗", {{"船", "chuan"}, {"窗", "chuang"}, {"山", "shan"}, {"水", "shui"}}},
    {"seasons", {{"春天", "chun tian"}, {"夏天", "xia tian"}, {"秋天", "qiu tian"}, {"冬天", "dong tian"}}},
    {"animals", {{"小猫", "xiao mao"}, {"小狗", "xiao gou"}, {"小鸟", "xiao niao"}, {"老虎", "lao hu"},
                 {"熊猫", "xiong mao"}}},
    {"nature words", {{"月亮", "yue liang"}, {"太阳", "tai yang"}, {"星星", "xing xing"}, {"白云", "bai yun"},
                      {"大海", "da hai"}, {"草地", "cao di"}}},
    {"school words", {{"老师", "lao shi"}, {"同学", "tong xue"}, {"书包", "shu bao"}, {"铅笔", "qian bi"},
                      {"黑板", "hei ban"}}},
    {"single characters", {{"山", "shan"}, {"水", "shui"}, {"火", "huo"}, {"木", "mu"}, {"土", "tu"}}},
};

struct Voice {
    int speed;
    int pitch;
};
// Five speed and pitch pairs, each used for every Chinese answer, so a set of k answers makes 5k
// trials.
const std::vector<Voice> kChineseVoices = {{130, 50}, {175, 50}, {220, 50}, {160, 30}, {160, 75}};

// One process runner shared by every tool call in the run.
PosixProcessRunner g_processes;

// True only when the process starts, finishes within the 60000 wait limit and exits with status 0;
// a missing status counts as failure.
bool Run(const std::vector<std::string>& argv) {
    auto id = g_processes.Start(argv);
    return id && g_processes.Wait(*id, 60000) && g_processes.ExitStatus(*id).value_or(1) == 0;
}

// Returns the first existing path among three fixed folders, or an empty string; main checks each
// tool this way before using any of them.
std::string Which(const char* name) {
    for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"}) {
        const std::string p = std::string(dir) + name;
        if (std::ifstream(p)) return p;
    }
    return {};
}

/// 16 kHz mono samples of a WAV, converted by ffmpeg.
std::vector<int16_t> Samples16k(const std::string& wav, const std::string& work) {
    // Every conversion overwrites the same file in the work folder, so calls must not overlap.
    const std::string out = work + "/16k.wav";
    // Resamples to 16 kHz mono; the bitexact flags keep encoder-dependent metadata out of the
    // output. A failed conversion yields no samples.
    if (!Run({Which("ffmpeg"), "-loglevel", "error", "-y", "-i", wav, "-ar", "16000", "-ac", "1", "-fflags", "+bitexact", "-flags:a", "+bitexact", out})) return {};
    const WaveInfo info = ReadWaveFile(out);
    // Reads the data bytes as 16-bit samples in host byte order; an odd trailing byte is dropped.
    std::vector<int16_t> samples(info.samples.size() / 2);
    std::memcpy(samples.data(), info.samples.data(), samples.size() * 2);
    return samples;
}

/// Writes the grammar of the answers and loads it; the answers' index order is kept.
bool Load(PocketsphinxRecognizer& rec, const std::vector<GrammarAnswer>& answers, const std::string& work,
          double* ms = nullptr) {
    // The measured time covers writing both files as well as loading them.
    const auto start = std::chrono::steady_clock::now();
    // Both files are rewritten in the work folder for each grammar, replacing the previous ones.
    std::ofstream(work + "/g.jsgf") << JsgfGrammar(answers);
    std::ofstream(work + "/g.dict") << GrammarDictionary(answers);
    const bool ok = rec.LoadGrammar(work + "/g.jsgf", work + "/g.dict");
    if (ms) *ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return ok;
}

// Returns the answer index that AnswerIndexOf takes from the recognised word, or -1 when nothing
// was recognised; the optional timing covers decoding only.
int Decide(PocketsphinxRecognizer& rec, const std::vector<int16_t>& s, double* ms = nullptr) {
    const auto start = std::chrono::steady_clock::now();
    const auto outcome = rec.Decode(s.data(), s.size());
    if (ms) *ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return outcome.recognised ? AnswerIndexOf(outcome.word) : -1;
}

}  // namespace

int main(int argc, char** argv) {
    // Exits 2 on wrong usage and 77 when a tool is missing, the code that test harnesses commonly
    // read as a skipped test.
    if (argc != 2) {
        std::fprintf(stderr, "usage: szt_recognition_measure WORK_FOLDER\n");
        return 2;
    }
    const std::string work = argv[1];
    if (!PocketsphinxRecognizer::Available() || Which("ffmpeg").empty() || Which("espeak-ng").empty() ||
        Which("flite").empty()) {
        std::fprintf(stderr, "pocketsphinx-en-us, ffmpeg, espeak-ng or flite is missing\n");
        return 77;
    }
    // The default English dictionary is loaded once and pronounces both the English candidates and
    // the Chinese answers.
    EnglishLexicon english;
    english.Load(PocketsphinxRecognizer::DefaultEnglishDictionary());
    // One recogniser serves every turn and set; each Load replaces its grammar.
    PocketsphinxRecognizer rec;

    // English: each sentence against its turn's candidates, spoken by two voices.
    for (const char* engine : {"flite", "espeak-ng"}) {
        int right = 0;
        std::printf("English, %s:\n", engine);
        for (const EnglishTurn& turn : kEnglish) {
            std::vector<GrammarAnswer> answers;
            // English candidates get no pinyin; their indexes in the grammar follow candidate
            // order.
            for (const char* c : turn.candidates) answers.push_back(PronounceAnswer(c, english, ""));
            if (!Load(rec, answers, work)) {
                std::fprintf(stderr, "grammar failed: %s\n", rec.Error().c_str());
                return 1;
            }
            const std::string wav = work + "/said.wav";
            // A failed synthesis is scored as nothing heard.
            const bool spoken = std::string(engine) == "flite"
                                    ? Run({Which("flite"), "-t", turn.said, "-o", wav})
                                    : Run({Which("espeak-ng"), "-v", "en-us", "-w", wav, turn.said});
            const int heard = spoken ? Decide(rec, Samples16k(wav, work)) : -1;
            // Index 0 is right because the said sentence leads its candidate list.
            const bool ok = heard == 0;
            right += ok;
            std::printf("  %-34s -> %s\n", turn.said,
                        heard < 0 ? "(nothing)" : turn.candidates[static_cast<size_t>(heard)]);
        }
        std::printf("  %s: %d/%zu right\n\n", engine, right, kEnglish.size());
    }

    // Chinese: every answer of every set, at every speed and pitch.
    int allRight = 0, allTrials = 0;
    double loadMs = 0, decodeMs = 0, decodedSeconds = 0;
    int loads = 0, decodes = 0;
    std::printf("Chinese, espeak-ng cmn-latn-pinyin, five voices (speed/pitch 130/50, 175/50, 220/50, 160/30, "
                "160/75):\n");
    for (const ChineseSet& set : kChinese) {
        std::vector<GrammarAnswer> answers;
        for (const auto& [hanzi, pinyin] : set.answers)
            answers.push_back(PronounceAnswer(Utf8ToGbk(hanzi), english, pinyin));
        // Load times are summed per set and averaged over all loads at the end.
        double ms = 0;
        if (!Load(rec, answers, work, &ms)) {
            std::fprintf(stderr, "grammar failed: %s\n", rec.Error().c_str());
            return 1;
        }
        loadMs += ms;
        ++loads;
        int right = 0, trials = 0;
        std::string misses;
        for (size_t i = 0; i < set.answers.size(); ++i) {
            for (const Voice& v : kChineseVoices) {
                const std::string wav = work + "/said.wav";
                Run({Which("espeak-ng"), "-v", "cmn-latn-pinyin", "-s", std::to_string(v.speed), "-p",
                     std::to_string(v.pitch), "-w", wav, set.answers[i].first});
                const std::vector<int16_t> s = Samples16k(wav, work);
                double d = 0;
                const int heard = Decide(rec, s, &d);
                decodeMs += d;
                // Seconds of speech come from the sample count at 16000 samples per second.
                decodedSeconds += s.size() / 16000.0;
                ++decodes;
                ++trials;
                // A trial is right only when the heard index equals the spoken answer's position
                // in its set.
                if (heard == static_cast<int>(i)) {
                    ++right;
                } else {
                    // Each miss is logged as the spoken characters, an arrow, then the heard
                    // answer's characters or a fixed mark when nothing was heard.
                    misses += std::string(" ") + set.answers[i].first + "→" +
                              (heard < 0 ? "无" : set.answers[static_cast<size_t>(heard)].first);
                }
            }
        }
        allRight += right;
        allTrials += trials;
        // The misses are printed after the score when there are any.
        std::printf("  %-20s %2d/%2d (%3.0f%%)%s\n", set.name, right, trials, 100.0 * right / trials,
                    misses.empty() ? "" : ("  misses:" + misses).c_str());
    }
    std::printf("  all sets: %d/%d (%.0f%%)\n", allRight, allTrials, 100.0 * allRight / allTrials);
    // Decoding speed is total decode milliseconds over total seconds of audio, so longer answers
    // weigh more than they would in a per-trial average.
    std::printf("\ngrammar build + load: %.1f ms on average; decoding: %.0f ms per second of speech\n",
                loadMs / loads, decodeMs / decodedSeconds);
    return 0;
}
