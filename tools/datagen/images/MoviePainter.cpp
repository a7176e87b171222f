/*
 * Holds the colours a stroke movie's clip addresses set, and paints a StrokeMovie with them.
 * MovieState maps two reserved addresses to the grid and shadow colours. Any other all-digit
 * address of three or more digits maps to a stroke and segment; unset entries read back as opaque
 * black. PaintMovie draws the 田字格, then the shadow of all outlines, then each segment's brush
 * sweep clipped to its stroke outline, with a small disc at each gap.
 */
#include "MoviePainter.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>

#include "StrokeSource.h"

namespace szt::datagen {
namespace {

// An unset clip shows the character as it was designed: black.
const QColor kInitialStroke(0, 0, 0, 255);

// The first two digits give the stroke and the rest give the segment. "0512" is stroke 5, segment
// 12, and "123" is stroke 12, segment 3. Addresses shorter than three digits or with non-digits
// are rejected.
bool ParseAddress(const std::string& address, int& stroke, int& segment) {
    if (address.size() < 3 || address.find_first_not_of("0123456789") != std::string::npos) return false;
    stroke = std::stoi(address.substr(0, 2));
    segment = std::stoi(address.substr(2));
    return true;
}

}  // namespace

void MovieState::ColorStrokeSegment(const std::string& address, QColor colour) {
    // These two addresses set the grid and shadow colours and never a stroke segment.
    if (address == "1001") { grid_ = colour; return; }
    if (address == "1003") { shadow_ = colour; return; }
    int stroke = 0, segment = 0;
    if (ParseAddress(address, stroke, segment)) segments_[{stroke, segment}] = colour;
}

void MovieState::ColorGapSegment(const std::string& address, QColor colour) {
    int stroke = 0, segment = 0;
    // The reserved addresses are ignored for gaps rather than setting the grid or shadow.
    if (address != "1001" && address != "1003" && ParseAddress(address, stroke, segment))
        gaps_[{stroke, segment}] = colour;
}

QColor MovieState::Segment(int stroke, int segment) const {
    auto it = segments_.find({stroke, segment});
    return it == segments_.end() ? kInitialStroke : it->second;
}

QColor MovieState::Gap(int stroke, int segment) const {
    auto it = gaps_.find({stroke, segment});
    return it == gaps_.end() ? kInitialStroke : it->second;
}

void PaintMovie(QPainter& painter, const StrokeMovie& movie, const MovieState& state, const QRectF& target) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    // Movie coordinates run from 0 to movie.size on both axes, and this scale maps them onto the
    // target rectangle.
    painter.scale(target.width() / movie.size, target.height() / movie.size);
    const double n = movie.size;

    // 1001: a 田字格 over the whole movie.
    QPen border(state.Grid(), n / 128);
    painter.setPen(border);
    painter.setBrush(Qt::NoBrush);
    // The square is inset by half the border width, n/256, so the whole line stays inside the
    // movie square.
    painter.drawRect(QRectF(0, 0, n, n).adjusted(n / 256, n / 256, -n / 256, -n / 256));
    QPen guide(state.Grid(), n / 256, Qt::DashLine);
    painter.setPen(guide);
    painter.drawLine(QPointF(0, n / 2), QPointF(n, n / 2));
    painter.drawLine(QPointF(n / 2, 0), QPointF(n / 2, n));
    painter.setPen(Qt::NoPen);

    std::vector<QPainterPath> outlines;
    for (const MovieStroke& stroke : movie.strokes) outlines.push_back(PathFromData(stroke.outline));
    // 1003: the whole character as a shadow under the strokes.
    for (const QPainterPath& outline : outlines) painter.fillPath(outline, state.Shadow());

    QPainterPathStroker pen;
    pen.setWidth(movie.brush);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    for (size_t k = 0; k < movie.strokes.size(); ++k) {
        const MovieStroke& stroke = movie.strokes[k];
        for (size_t s = 0; s < stroke.segments.size(); ++s) {
            QPainterPath sweep;
            sweep.moveTo(stroke.segments[s].front().x, stroke.segments[s].front().y);
            for (const MoviePoint& p : stroke.segments[s]) sweep.lineTo(p.x, p.y);
            // Clipping the widened sweep to the outline keeps the paint inside the stroke's shape.
            // Segment s of stroke k takes the colour set for address (k, s).
            painter.fillPath(outlines[k].intersected(pen.createStroke(sweep)), state.Segment(int(k), int(s)));
            // Gap s sits after segment s. Segments without a matching gap entry get no disc.
            if (s < stroke.gaps.size()) {
                QPainterPath joint;
                // The disc's radius is a quarter of the brush width, clipped to the outline like
                // the sweeps.
                joint.addEllipse(QPointF(stroke.gaps[s].x, stroke.gaps[s].y), movie.brush / 4.0, movie.brush / 4.0);
                painter.fillPath(outlines[k].intersected(joint), state.Gap(int(k), int(s)));
            }
        }
    }
    painter.restore();
}

}  // namespace szt::datagen
