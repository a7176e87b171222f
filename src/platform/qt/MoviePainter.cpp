#include "platform/qt/MoviePainter.h"

#include <QPainterPathStroker>
#include <QPen>

#include <algorithm>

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

MoviePicture::MoviePicture(const StrokeMovie& movie) : size_(movie.size) {
    QPainterPathStroker pen;
    pen.setWidth(movie.brush);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    const double gapRadius = movie.brush / 4.0;
    for (const MovieStroke& source : movie.strokes) {
        Stroke stroke;
        stroke.outline = PathOf(source.outline);
        stroke.outside.addRect(stroke.outline.boundingRect().adjusted(-movie.brush, -movie.brush, movie.brush, movie.brush));
        stroke.outside.addPath(stroke.outline);
        stroke.outside.setFillRule(Qt::OddEvenFill);
        for (size_t s = 0; s < source.segments.size(); ++s) {
            QPainterPath sweep;
            sweep.moveTo(source.segments[s].front().x, source.segments[s].front().y);
            for (const MoviePoint& p : source.segments[s]) sweep.lineTo(p.x, p.y);
            stroke.clips.push_back({int(s), false, pen.createStroke(sweep)});
            if (s < source.gaps.size()) {
                QPainterPath joint;
                joint.addEllipse(QPointF(source.gaps[s].x, source.gaps[s].y), gapRadius, gapRadius);
                stroke.clips.push_back({int(s), true, joint});
            }
        }
        strokes_.push_back(std::move(stroke));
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
        for (const Stroke& stroke : strokes_) painter.fillPath(stroke.outline, shadow);
    // The painter's own transform, not the device's: a widget inside a window paints with an
    // offset the device adds on its own, and would get it twice.
    const QTransform toPainter = painter.transform();
    painter.restore();
    // Strokes in the order they were last coloured, writing order among equals.
    std::vector<int> order(strokes_.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = int(k);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return colors.LastColored(a) < colors.LastColored(b); });
    for (int k : order) PaintStroke(painter, k, strokes_[size_t(k)], colors, toPainter);
}

void MoviePicture::PaintStroke(QPainter& painter, int k, const Stroke& stroke, const MovieClipColors& colors,
                               const QTransform& toPainter) const {
    auto colorOf = [&](const Clip& clip) { return clip.gap ? colors.Gap(k, clip.segment) : colors.Segment(k, clip.segment); };
    // A stroke all in one opaque colour is its outline filled: no layer needed. Most strokes
    // are, in every frame: the drawn ones, the waiting ones, all of them after a reset.
    const MovieColor first = stroke.clips.empty() ? MovieColor{} : colorOf(stroke.clips.front());
    bool uniform = first.alpha == 255 || first.alpha == 0;
    for (const Clip& clip : stroke.clips) uniform = uniform && colorOf(clip) == first;
    if (uniform) {
        if (first.alpha == 0 || stroke.clips.empty()) return;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(toPainter);
        painter.fillPath(stroke.outline, ColorOf(first));
        painter.restore();
        return;
    }
    // Otherwise the clips go onto a layer of the stroke's size, the outline trims the layer,
    // and the layer goes onto the picture: the same as trimming every clip on its own. The
    // layer has the device's pixels, so a high-density screen gets sharp edges.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QTransform toLayer = toPainter * QTransform::fromScale(ratio, ratio);
    const QRect box = toLayer.mapRect(stroke.outline.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (box.isEmpty()) return;
    if (layer_.width() < box.width() || layer_.height() < box.height())
        layer_ = QImage(std::max(layer_.width(), box.width()), std::max(layer_.height(), box.height()),
                        QImage::Format_ARGB32_Premultiplied);
    QPainter on(&layer_);
    on.setCompositionMode(QPainter::CompositionMode_Source);
    on.fillRect(QRect(0, 0, box.width(), box.height()), Qt::transparent);
    on.setCompositionMode(QPainter::CompositionMode_SourceOver);
    on.setRenderHint(QPainter::Antialiasing);
    on.setPen(Qt::NoPen);
    on.setTransform(toLayer * QTransform::fromTranslate(-box.left(), -box.top()));
    for (const Clip& clip : stroke.clips) {
        const MovieColor c = colorOf(clip);
        if (c.alpha > 0) on.fillPath(clip.shape, ColorOf(c));
    }
    on.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    on.fillPath(stroke.outside, Qt::black);
    on.end();
    painter.save();
    painter.resetTransform();
    const QRectF target(box.left() / ratio, box.top() / ratio, box.width() / ratio, box.height() / ratio);
    painter.drawImage(target, layer_, QRectF(0, 0, box.width(), box.height()));
    painter.restore();
}

}  // namespace szt
