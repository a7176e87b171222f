/*
 * Cuts a stream of fixed-size frames into utterances by loudness. While quiet, it keeps the last
 * frames as pre-roll and tracks the noise level. After kStartFrames loud frames in a row, the
 * utterance begins with that pre-roll. It is returned after kEndFrames quiet frames in a row, or
 * on reaching kLongestFrames frames.
 */
#include "platform/audio/SpeechSegmenter.h"

#include <algorithm>
#include <cmath>

namespace szt {

std::optional<std::vector<int16_t>> SpeechSegmenter::Feed(const int16_t* frame) {
    double sum = 0;
    for (size_t i = 0; i < kFrame; ++i) sum += double(frame[i]) * frame[i];
    const double level = std::sqrt(sum / kFrame);
    // Loud means above three times the noise level and never below 300: noise 200 gives a
    // threshold of 600.
    const bool loud = level > std::max(noise_ * 3.0, 300.0);
    if (!inSpeech_) {
        // Only quiet frames teach the quiet level, slowly.
        if (!loud) noise_ = noise_ * 0.95 + level * 0.05;
        preRoll_.emplace_back(frame, frame + kFrame);
        if (preRoll_.size() > kPreRollFrames) preRoll_.pop_front();
        loud_ = loud ? loud_ + 1 : 0;
        if (loud_ >= kStartFrames) {
            inSpeech_ = true;
            quiet_ = 0;
            utterance_.clear();
            for (const auto& f : preRoll_) utterance_.insert(utterance_.end(), f.begin(), f.end());
            preRoll_.clear();
        }
        return std::nullopt;
    }
    utterance_.insert(utterance_.end(), frame, frame + kFrame);
    quiet_ = loud ? 0 : quiet_ + 1;
    if (quiet_ < kEndFrames && utterance_.size() < kLongestFrames * kFrame) return std::nullopt;
    inSpeech_ = false;
    loud_ = 0;
    std::vector<int16_t> done;
    done.swap(utterance_);
    return done;
}

}  // namespace szt
