#pragma once
/// A stroke movie as read from its text form (docs/stroke-movie-format.md): the outline of
/// every stroke in writing order, its centre line cut into segments, a joint ("gap") at the
/// end of every segment. Players draw it; this reader only checks and holds it.
///
///   std::optional<StrokeMovie> movie = ParseStrokeMovie(blob);
///   if (!movie) …                       // damaged: the host shows nothing
///   movie->strokes[0].segments[9]       // where the pen is lifted
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace szt {

struct MoviePoint {
    double x = 0, y = 0;
};

/// One path command, absolute coordinates: M x y, L x y, Q x1 y1 x y, C x1 y1 x2 y2 x y, Z.
struct PathCommand {
    char op = 'Z';
    std::array<double, 6> v{};
};

struct MovieStroke {
    std::vector<PathCommand> outline;
    std::vector<std::vector<MoviePoint>> segments;  ///< each a polyline of at least one point
    std::vector<MoviePoint> gaps;                   ///< gaps[s]: the joint at the end of segment s
};

struct StrokeMovie {
    int size = 1024;  ///< the movie is a size × size square, y down
    int brush = 200;  ///< diameter of the round pen that sweeps a segment; gap discs have brush/4
    std::vector<MovieStroke> strokes;
};

/// The movie of `text`; none when it is not a stroke movie or is damaged (wrong magic,
/// strokes, segments or gaps not numbered from 0 in order, a stroke count that differs,
/// outline or numbers that do not read, no `end`).
std::optional<StrokeMovie> ParseStrokeMovie(std::string_view text);
/// The movie in the file at `path`; none when it cannot be read or parsed.
std::optional<StrokeMovie> LoadStrokeMovie(const std::string& path);

/// Path data ("M 0 0 L 10 0 Z") as commands; none when it does not read.
std::optional<std::vector<PathCommand>> ParsePathData(std::string_view data);

}  // namespace szt
