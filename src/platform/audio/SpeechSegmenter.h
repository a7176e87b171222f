#pragma once
/// Cuts a continuous 16 kHz stream into utterances by loudness: speech starts after a few
/// loud 20 ms frames and ends after 0.6 s of quiet; a short stretch before the start is kept,
/// so the first sound of a word is not cut off. The quiet level follows the room.
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace szt {

class SpeechSegmenter {
public:
    static constexpr size_t kFrame = 320;  ///< 20 ms at 16 kHz
    /// Takes one frame; returns an utterance when this frame ended one.
    std::optional<std::vector<int16_t>> Feed(const int16_t* frame);
    bool InSpeech() const { return inSpeech_; }

private:
    static constexpr int kStartFrames = 3;
    static constexpr int kEndFrames = 30;
    static constexpr size_t kPreRollFrames = 15;
    static constexpr size_t kLongestFrames = 750;  ///< 15 s: an utterance never grows past this

    double noise_ = 200.0;
    bool inSpeech_ = false;
    int loud_ = 0;
    int quiet_ = 0;
    std::deque<std::vector<int16_t>> preRoll_;
    std::vector<int16_t> utterance_;
};

}  // namespace szt
