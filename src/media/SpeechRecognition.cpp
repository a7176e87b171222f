#include "media/SpeechRecognition.h"

#include <fstream>

#include "shell/CMainFrame.h"
#include "shell/PinyinCommands.h"
#include "text/Encoding.h"
#include "text/PinyinOfText.h"

namespace szt {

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

SpeechRecognition::SpeechRecognition(CMainFrame& frame, GrammarRecognizer* recognizer, std::string grammarFolder,
                                     std::string englishDictionary)
    : frame_(frame),
      recognizer_(recognizer),
      grammarFolder_(std::move(grammarFolder)),
      englishDictionary_(std::move(englishDictionary)) {}

bool SpeechRecognition::BuildCommandGrammar(const std::string& wordFile, const std::string& xmlFolder) {
    std::optional<std::vector<std::string>> words = ReadGrammarWords(wordFile);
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
    if (!recognizer_) return fail("语音识别读取词条失败。");
    if (!englishLoaded_) englishLoaded_ = english_.Load(englishDictionary_);
    std::vector<GrammarAnswer> answers;
    const PinyinSources sources = PinyinSourcesOf(app);
    for (const std::string& word : words_) {
        bool chinese = false;
        for (unsigned char c : word) chinese = chinese || c >= 0x80;
        const std::string pinyin = chinese ? TonelessPinyin(GbkToUtf8(PinyinOfText(word, sources, {}))) : "";
        answers.push_back(PronounceAnswer(word, english_, pinyin));
    }
    const std::string jsgf = JsgfGrammar(answers);
    if (jsgf.empty()) return fail("语音识别读取词条失败。");
    const std::string jsgfPath = grammarFolder_ + "/CmdCtrl.jsgf";
    const std::string dictPath = grammarFolder_ + "/CmdCtrl.dict";
    std::ofstream(jsgfPath) << jsgf;
    std::ofstream(dictPath) << GrammarDictionary(answers);
    if (!recognizer_->LoadGrammar(jsgfPath, dictPath)) return fail("语音识别读取词条失败。");
    app.RecognitionReady = 1;
    frame_.SetTimer(kResultTimer, 100);
    return true;
}

void SpeechRecognition::OnUtterance(const std::vector<int16_t>& samples) {
    if (!recognizer_) return;
    const GrammarRecognizer::Outcome outcome = recognizer_->Decode(samples.data(), samples.size());
    const int index = outcome.recognised ? AnswerIndexOf(outcome.word) : -1;
    std::lock_guard lock(resultMutex_);
    result_ = index;
}

void SpeechRecognition::OnResultTimer() {
    std::optional<int> result;
    {
        std::lock_guard lock(resultMutex_);
        result.swap(result_);
    }
    if (!result) return;
    if (*result >= 0 && static_cast<size_t>(*result) < words_.size()) {
        NotUnderstood = 0;
        RecognizedText = words_[static_cast<size_t>(*result)];
    } else {
        NotUnderstood = 1;
    }
}

}  // namespace szt
