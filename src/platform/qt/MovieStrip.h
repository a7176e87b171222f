#pragma once
/// Frames of one movie side by side in one image, each a square of `side` pixels on white with
/// a gutter between them.
#include <QImage>

#include <vector>

#include "platform/MovieClips.h"
#include "platform/qt/MoviePainter.h"

namespace szt {

inline constexpr int kStripGutter = 8;

QImage PaintMovieStrip(const MoviePicture& picture, const std::vector<MovieClipColors>& frames, int side);

}  // namespace szt
