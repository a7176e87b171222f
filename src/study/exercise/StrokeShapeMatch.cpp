/*
 * Compares a drawn stroke with a movie stroke's centre line by shape alone. Both lines are
 * resampled to 32 points, evenly spaced by arc length. Each line is then centred on its bounding
 * box and scaled by its larger side. The mean distance between points of the same index decides
 * the match. Because points are paired in order, a stroke drawn backwards does not match.
 */
#include "study/exercise/StrokeShapeMatch.h"

#include <algorithm>
#include <cmath>

namespace szt {
namespace {

constexpr int kPoints = 32;

std::vector<MoviePoint> Resampled(const std::vector<MoviePoint>& line) {
    // along[i] is the path length up to point i: for (0,0), (3,4), (3,10) it is 0, 5, 11.
    std::vector<double> along{0};
    for (size_t i = 1; i < line.size(); ++i)
        along.push_back(along.back() + std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y));
    std::vector<MoviePoint> out;
    const double total = along.back();
    size_t j = 1;
    for (int k = 0; k < kPoints; ++k) {
        // at runs from 0 to total in 31 equal steps. j only ever moves forward, so the whole walk
        // is one pass over the line.
        const double at = total * k / (kPoints - 1);
        while (j + 1 < line.size() && along[j] < at) ++j;
        // A single point, or a line of zero length, repeats its first point 32 times. This happens
        // before along[j] is read, since a one-point line has no along[1].
        if (line.size() == 1 || total <= 0) {
            out.push_back(line.front());
            continue;
        }
        const double span = along[j] - along[j - 1];
        // A span of 0 comes from repeated points. The clamp keeps t within 0..1 when the running
        // sums round.
        const double t = span > 0 ? std::clamp((at - along[j - 1]) / span, 0.0, 1.0) : 0.0;
        out.push_back({line[j - 1].x + (line[j].x - line[j - 1].x) * t, line[j - 1].y + (line[j].y - line[j - 1].y) * t});
    }
    return out;
}

/// Centred on its bounding box, its larger side 1.
void Normalise(std::vector<MoviePoint>& points) {
    double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const MoviePoint& p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // The 1e-9 floor keeps a single-point stroke from dividing by zero. A 200 × 50 box maps to x
    // in -0.5..0.5 and y in -0.125..0.125.
    const double side = std::max({maxX - minX, maxY - minY, 1e-9});
    for (MoviePoint& p : points) p = {(p.x - (minX + maxX) / 2) / side, (p.y - (minY + maxY) / 2) / side};
}

}  // namespace

std::vector<MoviePoint> StrokeCentreLine(const MovieStroke& stroke) {
    std::vector<MoviePoint> line;
    for (const auto& segment : stroke.segments)
        for (const MoviePoint& p : segment)
            if (line.empty() || p.x != line.back().x || p.y != line.back().y) line.push_back(p);
    return line;
}

bool ShapeMatchesStroke(const std::vector<StrokeSample>& drawn, const std::vector<MoviePoint>& centreLine,
                        double tolerance) {
    if (drawn.size() < 2 || centreLine.empty()) return false;
    std::vector<MoviePoint> line;
    // Only the first kMaxStrokeSamples samples count, the same cap the recognizer uses.
    const size_t kept = std::min(drawn.size(), kMaxStrokeSamples);
    for (size_t i = 0; i < kept; ++i) line.push_back({double(drawn[i].x), double(drawn[i].y)});
    std::vector<MoviePoint> a = Resampled(line), b = Resampled(centreLine);
    Normalise(a);
    Normalise(b);
    double sum = 0;
    for (int k = 0; k < kPoints; ++k) sum += std::hypot(a[k].x - b[k].x, a[k].y - b[k].y);
    return sum / kPoints < tolerance;
}

}  // namespace szt
