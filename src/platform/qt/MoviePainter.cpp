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
    // Every clip in the order it was last coloured, writing order among equals; a run of
    // clips of one stroke is painted at once.
    struct Unit {
        unsigned stamp;
        int stroke, clip;
    };
    std::vector<Unit> units;
    for (size_t k = 0; k < strokes_.size(); ++k)
        for (size_t i = 0; i < strokes_[k].clips.size(); ++i) {
            const Clip& clip = strokes_[k].clips[i];
            const unsigned stamp = clip.gap ? colors.GapColored(int(k), clip.segment) : colors.SegmentColored(int(k), clip.segment);
            units.push_back({stamp, int(k), int(i)});
        }
    std::stable_sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) { return a.stamp < b.stamp; });
    std::vector<int> run;
    for (size_t u = 0; u < units.size(); ++u) {
        run.push_back(units[u].clip);
        if (u + 1 == units.size() || units[u + 1].stroke != units[u].stroke) {
            PaintClips(painter, units[u].stroke, run, colors, toPainter);
            run.clear();
        }
    }
}

void MoviePicture::PaintClips(QPainter& painter, int k, const std::vector<int>& run, const MovieClipColors& colors,
                              const QTransform& toPainter) const {
    const Stroke& stroke = strokes_[size_t(k)];
    auto colorOf = [&](const Clip& clip) { return clip.gap ? colors.Gap(k, clip.segment) : colors.Segment(k, clip.segment); };
    if (run.empty()) return;
    // A whole stroke in one opaque colour is its outline filled: no layer needed. Most
    // strokes are, in every frame: the drawn ones, the waiting ones, all of them after a
    // reset.
    const MovieColor firstColor = colorOf(stroke.clips[size_t(run.front())]);
    bool uniform = run.size() == stroke.clips.size() && (firstColor.alpha == 255 || firstColor.alpha == 0);
    for (int i : run) uniform = uniform && colorOf(stroke.clips[size_t(i)]) == firstColor;
    if (uniform) {
        if (firstColor.alpha == 0) return;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(toPainter);
        painter.fillPath(stroke.outline, ColorOf(firstColor));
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
    for (int i : run) {
        const Clip& clip = stroke.clips[size_t(i)];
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
