/*
 * Turns the expected answers of a question into a recognition grammar and carries what was heard
 * back to the user-interface thread. BuildCommandGrammar reads and keeps the words, and
 * LoadCommandGrammar turns each word into a pronunciation, writes a grammar and a dictionary into
 * the grammar folder, and hands both to the recogniser. OnUtterance may run on any thread and only
 * stores the heard answer's index under a lock. OnResultTimer, on the 100 ms timer that a
 * successful load starts, takes that index and sets RecognizedText or NotUnderstood. Answer N of
 * the grammar stands for words_[N], so the answers keep the order of the words.
 */
#include "media/SpeechRecognition.h"

#include <fstream>

#include "shell/CMainFrame.h"
#include "shell/PinyinCommands.h"
#include "text/Encoding.h"
#include "text/PinyinOfText.h"

namespace szt {

// Walks the UTF-8 text once. A marked vowel becomes its plain letter, and ü in any form becomes
// 'v'. Tone digits are dropped and other ASCII is kept. Any other multibyte character becomes one
// blank, because only its lead byte (0xC0 and up) adds a blank and its continuation bytes add
// nothing. Example: "yín háng。" gives "yin hang ".
std::string TonelessPinyin(std::string_view utf8) {
    static const std::vector<std::pair<std::string_view, char>> kMarked = {
        {"ā", 'a'}, {"á", 'a'}, {"ǎ", 'a'}, {"à", 'a'}, {"ē", 'e'}, {"é", 'e'}, {"ě", 'e'}, {"è", 'e'},
        {"ī", 'i'}, {"í", 'i'}, {"ǐ", 'i'}, {"ì", 'i'}, {"ō", 'o'}, {"ó", 'o'}, {"ǒ", 'o'}, {"ò", 'o'},
        {"ū", 'u'}, {"ú", 'u'}, {"ǔ", 'u'}, {"ù", 'u'}, {"ǖ", 'v'}, {"ǘ", 'v'}, {"ǚ", 'v'}, {"ǜ", 'v'},
        {"ü", 'v'}, {"ń", 'n'}, {"ň", 'n'}, {"ǹ", 'n'},
    };
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        bool replaced = false;
        for (const auto& [mark, plain] : kMarked) {
            if (utf8.substr(i, mark.size()) == mark) {
                out += plain;
                i += mark.size();
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        const char c = utf8[i++];
        if (c >= '0' && c <= '9') continue;
        // Any other character (a mark of punctuation) is one blank.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x80) out += c;
        else if (u >= 0xC0) out += ' ';
    }
    return out;
}

// Takes only 1 to 4 ASCII digits, so kPlace never goes past "qian". Leading zeros are stripped
// first, so "007" is said as "qi".
std::string NumberPinyin(std::string_view digits) {
    static const char* const kDigit[] = {"ling", "yi", "er", "san", "si", "wu", "liu", "qi", "ba", "jiu"};
    static const char* const kPlace[] = {"", "shi", "bai", "qian"};
    if (digits.empty() || digits.size() > 4) return {};
    for (char c : digits)
        if (c < '0' || c > '9') return {};
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    if (digits == "0") return kDigit[0];
    std::string out;
    bool zeroPending = false;
    for (size_t i = 0; i < digits.size(); ++i) {
        const int d = digits[i] - '0';
        const size_t place = digits.size() - 1 - i;
        // A zero is said only when a nonzero digit follows it, and a run of zeros is said once.
        // "1005" gives "yi qian ling wu", while "20" ends with the zero unsaid and gives "er shi".
        if (d == 0) {
            zeroPending = !out.empty();
            continue;
        }
        if (zeroPending) out += " ling";
        zeroPending = false;
        // Ten to nineteen begin with "shi", not "yi shi".
        const bool bareTen = d == 1 && place == 1 && i == 0;
        if (!bareTen) out += (out.empty() ? "" : " ") + std::string(kDigit[d]);
        if (place > 0) out += (out.empty() ? "" : " ") + std::string(kPlace[place]);
    }
    return out;
}

namespace {

/// A character of several readings comes as "le*liao": the first reading is said.
std::string FirstReadings(const std::string& pinyin) {
    std::string out;
    bool skipping = false;
    // Drops everything from a '*' up to the next blank and keeps the blank itself, so "le*liao ma"
    // gives "le ma".
    for (char c : pinyin) {
        if (c == '*') skipping = true;
        else if (c == ' ') skipping = false;
        if (!skipping) out += c;
    }
    return out;
}

}  // namespace

SpeechRecognition::SpeechRecognition(CMainFrame& frame, GrammarRecognizer* recognizer, std::string grammarFolder,
                                     std::string englishDictionary)
    : frame_(frame),
      recognizer_(recognizer),
      grammarFolder_(std::move(grammarFolder)),
      englishDictionary_(std::move(englishDictionary)) {}

bool SpeechRecognition::BuildCommandGrammar(const std::string& wordFile, const std::string& xmlFolder) {
    std::optional<std::vector<std::string>> words = ReadGrammarWords(wordFile);
    // A missing word file leaves words_ and the old CmdCtrl.xml as they were.
    if (!words) return false;
    words_ = std::move(*words);
    std::ofstream(xmlFolder + "/CmdCtrl.xml", std::ios::binary) << CommandGrammarXml(words_);
    return true;
}

bool SpeechRecognition::LoadCommandGrammar() {
    CKadoHanZiApp& app = frame_.App();
    auto fail = [&app](const char* message) {
        app.PostNotice(1, Utf8ToGbk(message), 5);
        app.RecognitionReady = 0;
        return false;
    };
    // Each failure goes through fail, which posts the notice, clears RecognitionReady and returns
    // false.
    if (!recognizer_) return fail("语音识别读取词条失败。");
    // englishLoaded_ becomes true only after a successful load, so a dictionary that failed to
    // load is tried again on the next call.
    if (!englishLoaded_) englishLoaded_ = english_.Load(englishDictionary_);
    std::vector<GrammarAnswer> answers;
    const PinyinSources sources = PinyinSourcesOf(app);
    for (const std::string& word : words_) {
        bool chinese = false;
        // Any byte of 0x80 or above marks the word as GBK Chinese, which is said by its pinyin. A
        // plain ASCII word goes to NumberPinyin, which gives empty for anything but digits.
        for (unsigned char c : word) chinese = chinese || c >= 0x80;
        const std::string pinyin =
            chinese ? FirstReadings(TonelessPinyin(GbkToUtf8(PinyinOfText(word, sources, {})))) : NumberPinyin(word);
        answers.push_back(PronounceAnswer(word, english_, pinyin));
    }
    const std::string jsgf = JsgfGrammar(answers);
    // An empty grammar fails here, before the recogniser is ever asked to load.
    if (jsgf.empty()) return fail("语音识别读取词条失败。");
    const std::string jsgfPath = grammarFolder_ + "/CmdCtrl.jsgf";
    const std::string dictPath = grammarFolder_ + "/CmdCtrl.dict";
    std::ofstream(jsgfPath) << jsgf;
    std::ofstream(dictPath) << GrammarDictionary(answers);
    if (!recognizer_->LoadGrammar(jsgfPath, dictPath)) return fail("语音识别读取词条失败。");
    app.RecognitionReady = 1;
    // The result timer starts only once a grammar is in place, so OnResultTimer never runs against
    // words that failed to load.
    frame_.SetTimer(kResultTimer, 100);
    return true;
}

void SpeechRecognition::OnUtterance(const std::vector<int16_t>& samples) {
    if (!recognizer_) return;
    // Decoding runs outside the lock. Only the stored index is guarded, and a second utterance
    // before the next tick replaces the first.
    const GrammarRecognizer::Outcome outcome = recognizer_->Decode(samples.data(), samples.size());
    const int index = outcome.recognised ? AnswerIndexOf(outcome.word) : -1;
    std::lock_guard lock(resultMutex_);
    result_ = index;
}

void SpeechRecognition::OnResultTimer() {
    std::optional<int> result;
    {
        std::lock_guard lock(resultMutex_);
        // Swapping empties result_, so each decoded utterance is acted on by one tick only.
        result.swap(result_);
    }
    if (!result) return;
    // A rejection (-1) or an index outside words_ raises NotUnderstood and leaves RecognizedText
    // as it was.
    if (*result >= 0 && static_cast<size_t>(*result) < words_.size()) {
        NotUnderstood = 0;
        RecognizedText = words_[static_cast<size_t>(*result)];
    } else {
        NotUnderstood = 1;
    }
}

}  // namespace szt
