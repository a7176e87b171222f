#include "study/StrokeFrames.h"

#include "study/StrokeMovieControl.h"

namespace szt {

MovieClipColors StrokeFrameColors(int strokeCount, int current, MovieColor currentColor) {
    MovieClipColors colors;
    for (int stroke = 0; stroke < strokeCount && stroke < MovieClipColors::kStrokes; ++stroke) {
        const MovieColor color = stroke < current ? kDoneStrokeColor : stroke == current ? currentColor : kPendingStrokeColor;
        for (int s = 0; s < kSegmentsPerStroke; ++s) {
            colors.Apply({MovieFunction::SetMovieColor, ClipAddress(stroke, s), color, 0});
            colors.Apply({MovieFunction::SetGapColor, ClipAddress(stroke, s), color, 0});
        }
    }
    return colors;
}

}  // namespace szt
