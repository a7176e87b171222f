#pragma once
/// Draws a stroke movie in the state its clips have been coloured to: the reference player
/// of the format (used for the contact sheet; a desktop widget can use it as it is).
#include <QColor>
#include <QPainter>
#include <QRectF>

#include <map>
#include <string>

#include "StrokeMovie.h"

namespace szt::datagen {

class MovieState {
public:
    /// Colour of a segment clip ("%02d%d" of stroke and segment) or a fixed clip ("1001",
    /// "1003"); addresses the movie does not have are ignored when painting.
    void ColorStrokeSegment(const std::string& address, QColor colour);
    void ColorGapSegment(const std::string& address, QColor colour);
    QColor Segment(int stroke, int segment) const;
    QColor Gap(int stroke, int segment) const;
    QColor Grid() const { return grid_; }
    QColor Shadow() const { return shadow_; }

private:
    std::map<std::pair<int, int>, QColor> segments_, gaps_;
    QColor grid_{204, 204, 204, 255};
    QColor shadow_{207, 207, 207, 255};
};

/// Paints `movie` into `target` (a square) as `state` says.
void PaintMovie(QPainter& painter, const StrokeMovie& movie, const MovieState& state, const QRectF& target);

}  // namespace szt::datagen
