#pragma once
/// A stroke-order strip: one frame per stroke, frame k showing the strokes before k in black,
/// stroke k in a palette colour and the strokes after it in grey, as a teacher draws stroke
/// order on the board.
#include "platform/MovieClips.h"

namespace szt {

inline constexpr MovieColor kDoneStrokeColor{0, 0, 0, 255};
inline constexpr MovieColor kPendingStrokeColor{160, 160, 160, 255};

/// The clip colours of frame `current` of a character of `strokeCount` strokes.
MovieClipColors StrokeFrameColors(int strokeCount, int current, MovieColor currentColor);

}  // namespace szt
