#pragma once
/// Paints a stroke movie with its clips in the colours requests gave them: the one player of
/// the movies, used by the movie widget and by anything that draws a movie into an image.
/// The shapes are worked out once, when the picture is made; painting only fills.
///
///   MoviePicture picture(*LoadStrokeMovie(path));
///   QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
///   image.fill(Qt::white);
///   QPainter painter(&image);
///   picture.Paint(painter, colors, QRectF(0, 0, 400, 400));
#include <QImage>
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
    /// then every stroke's segments and gaps, each kept inside its stroke's outline, in the
    /// order they were last coloured (writing order among equals).
    void Paint(QPainter& painter, const MovieClipColors& colors, const QRectF& target) const;
    int StrokeCount() const { return static_cast<int>(strokes_.size()); }

private:
    struct Clip {
        int segment = 0;
        bool gap = false;
        QPainterPath shape;  ///< the pen's sweep or the gap's disc, before the outline trims it
    };
    struct Stroke {
        QPainterPath outline;
        QPainterPath outside;  ///< a frame around the outline with the outline cut out
        std::vector<Clip> clips;  ///< in painting order
    };
    /// Paints the clips of stroke k whose indexes `run` holds, in that order.
    void PaintClips(QPainter& painter, int k, const std::vector<int>& run, const MovieClipColors& colors,
                    const QTransform& toPainter) const;

    double size_;
    std::vector<Stroke> strokes_;
    mutable QImage layer_;  ///< scratch for one stroke, reused from frame to frame
};

/// The path of parsed path data.
QPainterPath PathOf(const std::vector<PathCommand>& commands);

}  // namespace szt
