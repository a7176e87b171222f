#pragma once
/// The stroke movie of one character (the blobs of SWF.data and the file Blank.swf): the
/// outline of every stroke in writing order, cut into ten segments along the stroke's centre
/// line, a joint ("gap") at the end of every segment, and two fixed clips. A player colours
/// the clips one by one to make the strokes appear; docs/stroke-movie-format.md describes the
/// text form and how to draw it.
///
///   StrokeMovie movie = BuildStrokeMovie({{"M 0 0 L 100 0 L 100 50 Z", {{0, 25}, {100, 25}}}});
///   std::string blob = WriteStrokeMovie(movie);
///   std::optional<StrokeMovie> back = ParseStrokeMovie(blob);   // == movie
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace szt::datagen {

struct MoviePoint {
    int x = 0, y = 0;
    bool operator==(const MoviePoint&) const = default;
};

struct MovieStroke {
    std::string outline;                            ///< path data, y down: M L Q C Z, absolute
    std::vector<std::vector<MoviePoint>> segments;  ///< kSegments centre-line pieces
    std::vector<MoviePoint> gaps;                   ///< joint at the end of each segment
    bool operator==(const MovieStroke&) const = default;
};

struct StrokeMovie {
    int size = 1024;   ///< the movie is a size × size square
    int brush = 0;     ///< diameter of the round pen that sweeps a segment or a gap
    std::vector<MovieStroke> strokes;
    bool operator==(const StrokeMovie&) const = default;
};

inline constexpr int kSegments = 10;
inline constexpr int kMovieBrush = 200;

/// A stroke as the source gives it: outline path data and centre line, both y down.
struct SourceStroke {
    std::string outline;
    std::vector<MoviePoint> median;
};

/// Cuts every centre line into kSegments pieces of equal length.
StrokeMovie BuildStrokeMovie(const std::vector<SourceStroke>& strokes);

/// Splits a polyline into `pieces` runs of equal length; consecutive runs share their end
/// point. A polyline of one point gives `pieces` runs of that point.
std::vector<std::vector<MoviePoint>> SplitPolyline(const std::vector<MoviePoint>& line, int pieces);

/// Path data with y turned from "up, baseline at `top`" into "down from 0" (y' = top − y).
std::optional<std::string> FlipPathData(std::string_view pathData, int top);

std::string WriteStrokeMovie(const StrokeMovie& movie);
/// None when `text` is not a stroke movie or is damaged.
std::optional<StrokeMovie> ParseStrokeMovie(std::string_view text);

}  // namespace szt::datagen
