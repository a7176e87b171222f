#pragma once
/// Paints a stroke movie with its clips in the colours requests gave them: the one player of
/// the movies, used by the movie widget and by anything that draws a movie into an image.
/// Every clip's shape is worked out once, when the picture is made; painting only fills.
///
///   MoviePicture picture(*LoadStrokeMovie(path));
///   QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
///   image.fill(Qt::white);
///   QPainter painter(&image);
///   picture.Paint(painter, colors, QRectF(0, 0, 400, 400));
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <vector>

#include "platform/MovieClips.h"
#include "platform/StrokeMovie.h"

namespace szt {

class MoviePicture {
public:
    explicit MoviePicture(const StrokeMovie& movie);

    /// Paints the movie into the square `target`, antialiased: grid (1001), shadow (1003),
    /// then every stroke's segments and gaps in writing order.
    void Paint(QPainter& painter, const MovieClipColors& colors, const QRectF& target) const;
    int StrokeCount() const { return strokes_; }

private:
    struct Clip {
        int stroke = 0, segment = 0;
        bool gap = false;
        QPainterPath shape;
    };
    double size_;
    int strokes_;
    std::vector<QPainterPath> outlines_;
    std::vector<Clip> clips_;  ///< in painting order
};

/// The path of parsed path data.
QPainterPath PathOf(const std::vector<PathCommand>& commands);

}  // namespace szt
