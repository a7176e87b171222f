#pragma once
/// Spoken answers from the microphone: while an activity waits for one of its answers, the
/// speech input is read in 20 ms buffers, cut into utterances by loudness, and each utterance
/// goes to the recogniser, whose result the activity polls.
#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "media/SpeechRecognition.h"
#include "platform/WaveInput.h"
#include "platform/audio/SpeechSegmenter.h"
#include "shell/SpokenAnswers.h"

namespace szt {

class CMainFrame;

class SpokenAnswerListener : public SpokenAnswers {
public:
    SpokenAnswerListener(CMainFrame& frame, SpeechRecognition& recognition, WaveInput* input);
    ~SpokenAnswerListener() override;

    bool Listen(const std::vector<std::string>& answers) override;
    void StopListening() override;
    bool Listening() const override { return listening_; }
    std::optional<std::string> TakeHeard() override;

private:
    void OnBuffer(WaveBuffer* buffer);  // the input's thread

    CMainFrame& frame_;
    SpeechRecognition& recognition_;
    WaveInput* input_;
    bool listening_ = false;
    std::atomic<bool> stopping_{false};
    std::vector<WaveBuffer> buffers_;
    std::mutex feedMutex_;
    SpeechSegmenter segmenter_;
    std::vector<int16_t> pending_;  ///< samples short of a whole frame
};

}  // namespace szt
