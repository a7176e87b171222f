/*
 * Lays one picture's frames left to right in a single white image, one square per frame.
 */
#include "platform/qt/MovieStrip.h"

namespace szt {

QImage PaintMovieStrip(const MoviePicture& picture, const std::vector<MovieClipColors>& frames, int side) {
    const int n = static_cast<int>(frames.size());
    // Three frames of side 100 give 300 + 16 = 316 pixels; no frames would give -8, hence the
    // minimum of 1.
    QImage strip(std::max(1, n * side + (n - 1) * kStripGutter), side, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    for (int i = 0; i < n; ++i)
        picture.Paint(painter, frames[static_cast<size_t>(i)], QRectF(i * (side + kStripGutter), 0, side, side));
    return strip;
}

}  // namespace szt
