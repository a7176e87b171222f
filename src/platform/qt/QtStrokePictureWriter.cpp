/*
 * Paints one stroke of a stroke movie into a square PNG. It loads the movie, makes every clip
 * transparent except the chosen stroke's clips, which get dark ink, and then places the whole
 * movie so that the stroke's bounding box fills a white image. It returns false for a bad stroke
 * index, a side under 8, a stroke with no points, or a failed save.
 */
#include "platform/qt/QtStrokePictureWriter.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

#include "platform/StrokeMovie.h"
#include "platform/qt/MoviePainter.h"

namespace szt {

bool QtStrokePictureWriter::WriteStrokePicture(const std::string& moviePath, int stroke, const std::string& pngPath,
                                               int side) {
    const std::optional<StrokeMovie> movie = LoadStrokeMovie(moviePath);
    if (!movie || stroke < 0 || stroke >= static_cast<int>(movie->strokes.size()) || side < 8) return false;
    MovieClipColors colors;
    const MovieColor none{0, 0, 0, 0}, ink{40, 40, 40, 255};
    colors.Apply({MovieFunction::SetMovieColor, "1001", none, 0});
    colors.Apply({MovieFunction::SetMovieColor, "1003", none, 0});
    // Strokes at or beyond MovieClipColors::kStrokes get no colour command.
    for (int k = 0; k < static_cast<int>(movie->strokes.size()) && k < MovieClipColors::kStrokes; ++k)
        for (int s = 0; s < MovieClipColors::kSegments; ++s) {
            colors.Apply({MovieFunction::SetMovieColor, ClipAddress(k, s), k == stroke ? ink : none, 0});
            colors.Apply({MovieFunction::SetGapColor, ClipAddress(k, s), k == stroke ? ink : none, 0});
        }
    // The stroke's own box, square, with room for the pen; a dot is not blown up to fill it.
    double x0 = movie->size, y0 = movie->size, x1 = 0, y1 = 0;
    // The minimums start at the movie size and the maximums at 0, so a stroke with no points
    // leaves x1 < x0 and is rejected below.
    for (const auto& segment : movie->strokes[static_cast<size_t>(stroke)].segments)
        for (const MoviePoint& p : segment) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    if (x1 < x0) return false;
    // Example: with movie size 1000, a 500×200 stroke and brush 20, box = max(500, 200, 300) + 24
    // = 524. A single dot still gets a box of 300 + 24.
    const double box = std::max({x1 - x0, y1 - y0, movie->size * 0.3}) + movie->brush * 1.2;
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, scale = side / box;
    // The target places the whole movie so that the stroke's centre lands in the middle of the
    // image. With box 524 and side 262 the scale is 0.5, so cx = 400 gives a left edge of (262 −
    // 400) × 0.5 = −69.
    const QRectF target((box / 2 - cx) * scale, (box / 2 - cy) * scale, movie->size * scale, movie->size * scale);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    MoviePicture(*movie).Paint(painter, colors, target);
    painter.end();
    return image.save(QString::fromStdString(pngPath), "PNG");
}

}  // namespace szt
