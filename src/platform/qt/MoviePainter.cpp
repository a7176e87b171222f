#include "platform/qt/MoviePainter.h"

#include <QPainterPathStroker>
#include <QPen>

namespace szt {
namespace {

QColor ColorOf(MovieColor c) { return QColor(c.red, c.green, c.blue, c.alpha); }

}  // namespace

QPainterPath PathOf(const std::vector<PathCommand>& commands) {
    QPainterPath path;
    for (const PathCommand& c : commands) {
        const auto& v = c.v;
        switch (c.op) {
        case 'M': path.moveTo(v[0], v[1]); break;
        case 'L': path.lineTo(v[0], v[1]); break;
        case 'Q': path.quadTo(v[0], v[1], v[2], v[3]); break;
        case 'C': path.cubicTo(v[0], v[1], v[2], v[3], v[4], v[5]); break;
        default: path.closeSubpath(); break;
        }
    }
    return path;
}

MoviePicture::MoviePicture(const StrokeMovie& movie)
    : size_(movie.size), strokes_(static_cast<int>(movie.strokes.size())) {
    QPainterPathStroker pen;
    pen.setWidth(movie.brush);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    const double gapRadius = movie.brush / 4.0;
    for (size_t k = 0; k < movie.strokes.size(); ++k) {
        const MovieStroke& stroke = movie.strokes[k];
        const QPainterPath outline = PathOf(stroke.outline);
        outlines_.push_back(outline);
        for (size_t s = 0; s < stroke.segments.size(); ++s) {
            QPainterPath sweep;
            sweep.moveTo(stroke.segments[s].front().x, stroke.segments[s].front().y);
            for (const MoviePoint& p : stroke.segments[s]) sweep.lineTo(p.x, p.y);
            clips_.push_back({int(k), int(s), false, outline.intersected(pen.createStroke(sweep))});
            if (s < stroke.gaps.size()) {
                QPainterPath joint;
                joint.addEllipse(QPointF(stroke.gaps[s].x, stroke.gaps[s].y), gapRadius, gapRadius);
                clips_.push_back({int(k), int(s), true, outline.intersected(joint)});
            }
        }
    }
}

void MoviePicture::Paint(QPainter& painter, const MovieClipColors& colors, const QRectF& target) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / size_, target.height() / size_);
    const double n = size_;

    // 1001: a 田字格 over the whole square, frame and dashed centre lines.
    const QColor grid = ColorOf(colors.Grid());
    if (grid.alpha() > 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(grid, n / 128));
        painter.drawRect(QRectF(0, 0, n, n).adjusted(n / 256, n / 256, -n / 256, -n / 256));
        painter.setPen(QPen(grid, n / 256, Qt::DashLine));
        painter.drawLine(QPointF(0, n / 2), QPointF(n, n / 2));
        painter.drawLine(QPointF(n / 2, 0), QPointF(n / 2, n));
    }
    painter.setPen(Qt::NoPen);
    const QColor shadow = ColorOf(colors.Shadow());
    if (shadow.alpha() > 0)
        for (const QPainterPath& outline : outlines_) painter.fillPath(outline, shadow);
    for (const Clip& clip : clips_) {
        const MovieColor c = clip.gap ? colors.Gap(clip.stroke, clip.segment) : colors.Segment(clip.stroke, clip.segment);
        if (c.alpha > 0) painter.fillPath(clip.shape, ColorOf(c));
    }
    painter.restore();
}

}  // namespace szt
