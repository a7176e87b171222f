#pragma once
/// Spoken answers: the expected answers of a question become a grammar, the recogniser picks
/// what was said out of it, and the activity that asked polls RecognizedText and
/// NotUnderstood from its timer. RecognitionReady says a grammar has loaded.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "media/SpeechGrammar.h"
#include "platform/GrammarRecognizer.h"

namespace szt {

class CMainFrame;

/// Tone marks and tone digits off: "chūn tiān" → "chun tian", "lǜ" → "lü".
std::string TonelessPinyin(std::string_view utf8Pinyin);

/// A whole number written in digits as it is said in Chinese, in toneless pinyin: "12" →
/// "shi er", "20" → "er shi", "105" → "yi bai ling wu"; empty for anything else and from
/// 10000 on. Spoken arithmetic answers are written in digits and said in Chinese.
std::string NumberPinyin(std::string_view digits);

class SpeechRecognition {
public:
    /// Moves a decoded utterance into RecognizedText or NotUnderstood (user-interface thread).
    static constexpr int kResultTimer = 3291124;

    /// `recognizer` null: recognition is not available and no grammar ever loads.
    SpeechRecognition(CMainFrame& frame, GrammarRecognizer* recognizer, std::string grammarFolder,
                      std::string englishDictionary);

    /// Writes "CmdCtrl.xml" (in `xmlFolder`) from the word file's distinct lines and keeps
    /// the words for the next load; does nothing when the word file does not exist.
    bool BuildCommandGrammar(const std::string& wordFile, const std::string& xmlFolder = ".");
    /// Loads the words of the last build. On failure a notice and RecognitionReady cleared.
    bool LoadCommandGrammar();
    /// Decodes one utterance (any thread); its result is taken in on the next result tick.
    void OnUtterance(const std::vector<int16_t>& samples16k);
    void OnResultTimer();

    std::string RecognizedText;  ///< GBK, trimmed; emptied by whoever used it
    int NotUnderstood = 0;
    const std::vector<std::string>& Words() const { return words_; }

private:
    CMainFrame& frame_;
    GrammarRecognizer* recognizer_;
    std::string grammarFolder_;
    std::string englishDictionary_;
    EnglishLexicon english_;
    bool englishLoaded_ = false;
    std::vector<std::string> words_;
    std::mutex resultMutex_;
    std::optional<int> result_;  ///< the heard answer's index; -1: the utterance was rejected
};

}  // namespace szt
