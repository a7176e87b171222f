#include "study/StrokeFrames.h"

#include <algorithm>

#include "study/StrokeMovieControl.h"

namespace szt {

MovieClipColors StrokeFrameColors(int strokeCount, int current, MovieColor currentColor) {
    MovieClipColors colors;
    // The waiting strokes first, then the written ones, then the current one: where strokes
    // overlap, the one coloured last lies on top.
    auto paint = [&](int stroke, MovieColor color) {
        for (int s = 0; s < kSegmentsPerStroke; ++s) {
            colors.Apply({MovieFunction::SetMovieColor, ClipAddress(stroke, s), color, 0});
            colors.Apply({MovieFunction::SetGapColor, ClipAddress(stroke, s), color, 0});
        }
    };
    const int count = std::min(strokeCount, MovieClipColors::kStrokes);
    for (int stroke = current + 1; stroke < count; ++stroke) paint(stroke, kPendingStrokeColor);
    for (int stroke = 0; stroke < current && stroke < count; ++stroke) paint(stroke, kDoneStrokeColor);
    if (current >= 0 && current < count) paint(current, currentColor);
    return colors;
}

}  // namespace szt
