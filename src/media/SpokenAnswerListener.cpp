/*
 * Listens on the microphone for a spoken answer and passes it on to SpeechRecognition. Listen
 * writes the answers to the word file, builds and loads the grammar, and then opens the input at
 * 16 kHz mono 16-bit with a ring of buffers. OnBuffer runs on the input's thread: it cuts the
 * samples into segmenter frames and sends each finished utterance to the recogniser. The activity
 * polls TakeHeard on its own thread.
 */
#include "media/SpokenAnswerListener.h"

#include <cstring>
#include <fstream>

#include "shell/CMainFrame.h"
#include "text/Encoding.h"

namespace szt {
namespace {

constexpr size_t kBuffers = 8;

}  // namespace

SpokenAnswerListener::SpokenAnswerListener(CMainFrame& frame, SpeechRecognition& recognition, WaveInput* input)
    : frame_(frame), recognition_(recognition), input_(input) {}

SpokenAnswerListener::~SpokenAnswerListener() { StopListening(); }

bool SpokenAnswerListener::Listen(const std::vector<std::string>& answers) {
    CKadoHanZiApp& app = frame_.App();
    // The device is checked only when not already listening.
    if (!listening_ && (!input_ || !input_->HasDevice())) {
        app.PostNotice(1, Utf8ToGbk("找不到话筒或声音服务，语音答题无法使用。"), 5);
        app.RecognitionReady = 0;
        return false;
    }
    const std::string wordFile = app.Paths().Get(PathId::SpeechGrammarWords);
    {
        std::ofstream out(wordFile, std::ios::binary | std::ios::trunc);
        for (const std::string& a : answers) out << a << "\n";
    }
    if (!recognition_.BuildCommandGrammar(wordFile, app.Paths().Get(PathId::TempFolder)) ||
        !recognition_.LoadCommandGrammar())
        return false;  // told, and RecognitionReady cleared
    // While already listening, a new answer list only replaces the grammar, and the open input
    // carries on.
    if (listening_) return true;
    WaveFormat format;
    format.sampleRate = 16000;
    format.channels = 1;
    format.bitsPerSample = 16;
    // stopping_ is cleared before Open, so buffers of the new session are not dropped by OnBuffer.
    stopping_ = false;
    if (!input_->Open(format, [this](WaveBuffer* b) { OnBuffer(b); })) {
        app.PostNotice(1, Utf8ToGbk("话筒无法打开，语音答题无法使用。") + Utf8ToGbk(input_->Error()), 5);
        app.RecognitionReady = 0;
        return false;
    }
    // The input holds pointers into buffers_. The vector is refilled only here, while not
    // listening.
    buffers_.assign(kBuffers, WaveBuffer{});
    for (WaveBuffer& b : buffers_) {
        b.data.assign(SpeechSegmenter::kFrame * 2, 0);
        b.length = b.data.size();
        b.prepared = true;
        input_->AddBuffer(&b);
    }
    input_->Start();
    listening_ = true;
    return true;
}

void SpokenAnswerListener::StopListening() {
    if (!listening_) return;
    // stopping_ is set before Reset, so buffers coming back during the reset are not queued again.
    stopping_ = true;
    input_->Reset();
    input_->Close();
    listening_ = false;
    frame_.App().RecognitionReady = 0;
}

void SpokenAnswerListener::OnBuffer(WaveBuffer* buffer) {
    if (stopping_) return;
    std::optional<std::vector<int16_t>> utterance;
    {
        std::lock_guard lock(feedMutex_);
        // A trailing odd byte of a buffer is dropped. Samples short of a whole frame stay in
        // pending_ for the next buffer.
        const size_t samples = buffer->recorded / 2;
        const size_t at = pending_.size();
        pending_.resize(at + samples);
        std::memcpy(pending_.data() + at, buffer->data.data(), samples * 2);
        size_t used = 0;
        for (; used + SpeechSegmenter::kFrame <= pending_.size(); used += SpeechSegmenter::kFrame)
            if (auto done = segmenter_.Feed(pending_.data() + used)) utterance = std::move(done);
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
    }
    buffer->recorded = 0;
    input_->AddBuffer(buffer);
    // Decoding takes a few tenths of a second; the sound server keeps what arrives meanwhile.
    if (utterance) recognition_.OnUtterance(*utterance);
}

std::optional<std::string> SpokenAnswerListener::TakeHeard() {
    // A rejection is reported once with a notice and then cleared. It is checked before any text.
    if (recognition_.NotUnderstood) {
        recognition_.NotUnderstood = 0;
        frame_.App().PostNotice(3, Utf8ToGbk("我没听清楚，请再说一遍。"), 5);
        return std::nullopt;
    }
    if (recognition_.RecognizedText.empty()) return std::nullopt;
    std::string heard;
    // Swapping leaves RecognizedText empty, so each heard answer is returned only once.
    heard.swap(recognition_.RecognizedText);
    return heard;
}

}  // namespace szt
