/*
 * Speaks text through espeak-ng's single synthesizer in synchronous mode. One process-wide mutex
 * makes start-up, voice choice and synthesis happen one at a time. Speak blocks until the whole
 * text is synthesized, while OnSynth receives each block of samples through the callback and
 * writes it to the audio output. A generation counter lets Skip, or a newer utterance, end
 * synthesis between two blocks, and Skip also flushes the output.
 */
#include "platform/speech/EspeakVoice.h"

#include <espeak-ng/speak_lib.h>

#include "text/Encoding.h"

namespace szt {
namespace {

// The process's one synthesizer.
std::mutex& SynthMutex() {
    static std::mutex m;
    return m;
}
int g_sampleRate = 0;  // guarded by SynthMutex; 0 until started, -1 when it failed

bool StartSynthesizer(std::string& error) {
    if (g_sampleRate == 0) {
        // espeak_Initialize returns the sample rate, or a value of 0 or less on failure. The flag
        // asks espeak-ng not to end the process when its data is missing.
        g_sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 100, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (g_sampleRate <= 0) g_sampleRate = -1;
    }
    // After one failure the synthesizer is not started again in this process.
    if (g_sampleRate < 0) error = "espeak-ng could not start (voice data missing?)";
    return g_sampleRate > 0;
}

int SynthCallback(short* samples, int count, espeak_EVENT* events) {
    // user_data is the EspeakVoice that Speak passed to espeak_Synth.
    return EspeakVoice::OnSynth(samples, count, events ? events->user_data : nullptr);
}

}  // namespace

EspeakVoice::~EspeakVoice() {
    Skip();
    // Skip first makes any running synthesis stop between blocks. Taking the lock then waits until
    // that Speak has released the synthesizer.
    std::lock_guard lock(SynthMutex());
}

const char* EspeakVoice::VoiceFor(const std::string& gbk) {
    for (unsigned char c : gbk)
        if (c >= 0x80) return kChineseVoice;
    return kEnglishVoice;
}

bool EspeakVoice::Available() {
    std::lock_guard lock(SynthMutex());
    std::string error;
    if (!StartSynthesizer(error)) return false;
    // Both voices must load. English stays selected afterwards until Speak sets its own voice.
    return espeak_SetVoiceByName(kChineseVoice) == EE_OK && espeak_SetVoiceByName(kEnglishVoice) == EE_OK;
}

void EspeakVoice::Skip() {
    ++generation_;
    output_.Flush();
}

VoiceStatus EspeakVoice::Status() const {
    VoiceStatus s;
    s.currentStream = streams_;
    s.lastQueued = streams_;
    s.lastResult = lastResult_;
    s.runningState = speaking_ ? VoiceStatus::kSpeaking : VoiceStatus::kDone;
    return s;
}

int EspeakVoice::OnSynth(short* samples, int count, void* userData) {
    auto* self = static_cast<EspeakVoice*>(userData);
    if (!self) return 0;
    // A newer utterance or a skip ends this one between two blocks.
    if (self->generation_ != self->speakingGeneration_) return 1;
    if (!samples || count <= 0) return 0;
    if (!self->firstSample_) {
        self->firstSample_ = true;
        if (self->onFirstSample_) self->onFirstSample_();
    }
    if (!self->output_.Write(samples, static_cast<size_t>(count))) {
        self->outputFailed_ = true;
        return 1;
    }
    return 0;
}

bool EspeakVoice::Speak(const std::string& gbk) {
    // The generation is read before waiting for the lock, so a Skip made during the wait is
    // noticed.
    const uint64_t generation = generation_;
    std::lock_guard lock(SynthMutex());
    // Skipped while it waited for the synthesizer: a newer utterance follows.
    if (generation != generation_) return true;
    if (!StartSynthesizer(error_)) return false;
    if (espeak_SetVoiceByName(VoiceFor(gbk)) != EE_OK) {
        error_ = std::string("espeak-ng has no voice ") + VoiceFor(gbk);
        return false;
    }
    // A rate of 0 or a pitch of −1 leaves espeak-ng's current setting in place.
    if (rate_ > 0) espeak_SetParameter(espeakRATE, rate_, 0);
    if (pitch_ >= 0) espeak_SetParameter(espeakPITCH, pitch_, 0);
    espeak_SetSynthCallback(&SynthCallback);
    const std::string utf8 = GbkToUtf8(gbk);
    speakingGeneration_ = generation;
    firstSample_ = false;
    outputFailed_ = false;
    speaking_ = true;
    ++streams_;
    // A failed Open is recorded, but synthesis goes on.
    bool ok = output_.Open(g_sampleRate, 1);
    if (!ok) error_ = output_.Error();
    // Without a device the text is still synthesized (and dropped), so callers see it end.
    const espeak_ERROR r =
        espeak_Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, this);
    espeak_Synchronize();
    output_.Close();
    lastResult_ = static_cast<uint32_t>(r);
    speaking_ = false;
    if (r != EE_OK) {
        error_ = "espeak-ng could not speak the text";
        ok = false;
    }
    // A failed output write is reported only when espeak-ng itself succeeded, so its error message
    // wins.
    if (outputFailed_ && ok) {
        error_ = output_.Error();
        ok = false;
    }
    return ok;
}

}  // namespace szt
