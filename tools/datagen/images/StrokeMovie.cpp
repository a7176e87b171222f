/*
 * Builds, writes and reads back stroke movies. FlipPathData checks path data and flips y.
 * BuildStrokeMovie cuts each centre line into kSegments equal-length pieces with SplitPolyline and
 * records each piece's end as its gap. WriteStrokeMovie prints a line-based text. ParseStrokeMovie
 * accepts only that layout: the magic line first, stroke, segment and gap numbers counting up from
 * 0, nothing after "end", and a stroke count equal to the "strokes" line.
 */
#include "StrokeMovie.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace szt::datagen {
namespace {

constexpr std::string_view kMagic = "SZT-STROKE-MOVIE 1";

// −1 marks a token that is not a command; FlipPathData then tries to read it as a number.
int ArgumentCount(char command) {
    switch (command) {
        case 'M': case 'L': return 2;
        case 'Q': return 4;
        case 'C': return 6;
        case 'Z': return 0;
        default: return -1;
    }
}

// Whole values print without a decimal point (800). Other values print with ten significant
// digits, e.g. 900 − 4.5 → "895.5".
std::string FormatNumber(double v) {
    if (std::fabs(v - std::round(v)) < 1e-9) return std::to_string(static_cast<long long>(std::llround(v)));
    std::ostringstream out;
    out.precision(10);
    out << v;
    return out.str();
}

// An empty string passes FlipPathData, since no tokens leave seen and expected both 0, so
// emptiness is refused separately. The top of 0 is arbitrary because only validity matters here.
bool ValidPathData(std::string_view d) { return FlipPathData(d, 0).has_value() && !d.empty(); }

}  // namespace

// Each command must get exactly its argument count before the next command or the end. A number
// before any command, or past the count, gives none, since a command is not implicitly repeated.
// Arguments alternate x, y, so odd positions are y and become top − y: with top 900, "L 10 100" →
// "L 10 800". Unparsable or non-finite numbers also give none.
std::optional<std::string> FlipPathData(std::string_view pathData, int top) {
    std::istringstream in{std::string(pathData)};
    std::string token, out;
    char command = 0;
    int expected = 0, seen = 0;
    while (in >> token) {
        if (token.size() == 1 && ArgumentCount(token[0]) >= 0) {
            if (seen != expected) return std::nullopt;
            command = token[0];
            expected = ArgumentCount(command);
            seen = 0;
            out += out.empty() ? "" : " ";
            out += token;
            continue;
        }
        // seen == expected means this command's arguments are complete, so one more number is
        // refused.
        if (!command || seen == expected) return std::nullopt;
        char* end = nullptr;
        const double v = std::strtod(token.c_str(), &end);
        // The whole token must be consumed, so "1y" fails just as "y" does.
        if (end == token.c_str() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
        out += ' ';
        out += FormatNumber(seen % 2 == 1 ? top - v : v);
        ++seen;
    }
    if (seen != expected) return std::nullopt;
    return out;
}

// along[i] is the polyline's length up to vertex i. Piece s spans lengths total·s/pieces to
// total·(s+1)/pieces: it starts and ends at interpolated points and keeps the source vertices
// strictly inside. For (0,0),(35,0),(100,0) in 10 pieces, total is 100 and piece 3 is
// (30,0),(35,0),(40,0). A boundary is computed by the same expression for both neighbours, so they
// share it. An empty line gives `pieces` empty pieces.
std::vector<std::vector<MoviePoint>> SplitPolyline(const std::vector<MoviePoint>& line, int pieces) {
    std::vector<std::vector<MoviePoint>> result(pieces);
    if (line.empty()) return result;
    std::vector<double> along{0};
    for (size_t i = 1; i < line.size(); ++i)
        along.push_back(along.back() + std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y));
    const double total = along.back();
    // Interpolates on the first edge whose end is at or beyond `distance`, rounding to integers.
    // The last edge also absorbs any overshoot, and a zero-length edge yields its start. A
    // single-point line has no edges and falls through to that point.
    auto pointAt = [&](double distance) {
        for (size_t i = 1; i < line.size(); ++i) {
            if (distance <= along[i] || i + 1 == line.size()) {
                const double span = along[i] - along[i - 1];
                const double t = span > 0 ? std::clamp((distance - along[i - 1]) / span, 0.0, 1.0) : 0.0;
                return MoviePoint{static_cast<int>(std::lround(line[i - 1].x + t * (line[i].x - line[i - 1].x))),
                                  static_cast<int>(std::lround(line[i - 1].y + t * (line[i].y - line[i - 1].y)))};
            }
        }
        return line.front();
    };
    for (int s = 0; s < pieces; ++s) {
        const double from = total * s / pieces, to = total * (s + 1) / pieces;
        auto& piece = result[s];
        piece.push_back(pointAt(from));
        for (size_t i = 1; i + 1 < line.size(); ++i)
            if (along[i] > from && along[i] < to) piece.push_back(line[i]);
        piece.push_back(pointAt(to));
    }
    return result;
}

StrokeMovie BuildStrokeMovie(const std::vector<SourceStroke>& strokes) {
    StrokeMovie movie;
    movie.brush = kMovieBrush;
    for (const SourceStroke& source : strokes) {
        MovieStroke stroke;
        stroke.outline = source.outline;
        stroke.segments = SplitPolyline(source.median, kSegments);
        // A gap is its segment's last point, so a stroke gets one gap per segment.
        for (const auto& piece : stroke.segments) stroke.gaps.push_back(piece.back());
        movie.strokes.push_back(std::move(stroke));
    }
    return movie;
}

std::string WriteStrokeMovie(const StrokeMovie& movie) {
    std::ostringstream out;
    // ParseStrokeMovie expects exactly this order of lines.
    out << kMagic << '\n' << "size " << movie.size << '\n' << "brush " << movie.brush << '\n';
    out << "clip 1001 grid\n" << "clip 1003 shadow\n" << "strokes " << movie.strokes.size() << '\n';
    for (size_t k = 0; k < movie.strokes.size(); ++k) {
        const MovieStroke& stroke = movie.strokes[k];
        out << "stroke " << k << '\n' << "outline " << stroke.outline << '\n';
        for (size_t s = 0; s < stroke.segments.size(); ++s) {
            out << "segment " << s;
            for (const MoviePoint& p : stroke.segments[s]) out << ' ' << p.x << ' ' << p.y;
            out << '\n';
        }
        for (size_t s = 0; s < stroke.gaps.size(); ++s)
            out << "gap " << s << ' ' << stroke.gaps[s].x << ' ' << stroke.gaps[s].y << '\n';
    }
    out << "end\n";
    return out.str();
}

std::optional<StrokeMovie> ParseStrokeMovie(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string line;
    // The first line must match exactly, so another version number is refused.
    if (!std::getline(in, line) || line != kMagic) return std::nullopt;
    StrokeMovie movie;
    size_t declared = 0;
    bool ended = false;
    while (std::getline(in, line)) {
        // Any line after "end" damages the movie, an empty one included.
        if (ended) return std::nullopt;
        std::istringstream fields(line);
        std::string word;
        fields >> word;
        // outline, segment and gap apply to the newest stroke. Before the first "stroke" line they
        // reach the final branch and are refused.
        MovieStroke* stroke = movie.strokes.empty() ? nullptr : &movie.strokes.back();
        if (word == "size") {
            if (!(fields >> movie.size) || movie.size <= 0) return std::nullopt;
        } else if (word == "brush") {
            if (!(fields >> movie.brush) || movie.brush < 0) return std::nullopt;
        } else if (word == "clip") {
            continue;  // the fixed clips need no data
        } else if (word == "strokes") {
            if (!(fields >> declared)) return std::nullopt;
        } else if (word == "stroke") {
            size_t k = 0;
            // An index must equal the count so far, so strokes go 0, 1, 2 … with no skips or
            // repeats; segments and gaps below follow the same rule.
            if (!(fields >> k) || k != movie.strokes.size()) return std::nullopt;
            movie.strokes.emplace_back();
        } else if (word == "outline" && stroke) {
            std::string d;
            // Takes the rest of the line after leading blanks, keeping the path data's inner
            // spaces.
            std::getline(fields >> std::ws, d);
            if (!ValidPathData(d)) return std::nullopt;
            stroke->outline = d;
        } else if (word == "segment" && stroke) {
            size_t s = 0;
            if (!(fields >> s) || s != stroke->segments.size()) return std::nullopt;
            std::vector<MoviePoint> piece;
            MoviePoint p;
            while (fields >> p.x >> p.y) piece.push_back(p);
            // A non-number among the points stops extraction before end of line and is refused, as
            // is a segment with no point.
            if (piece.empty() || !fields.eof()) return std::nullopt;
            stroke->segments.push_back(std::move(piece));
        } else if (word == "gap" && stroke) {
            size_t s = 0;
            MoviePoint p;
            if (!(fields >> s >> p.x >> p.y) || s != stroke->gaps.size()) return std::nullopt;
            stroke->gaps.push_back(p);
        } else if (word == "end") {
            ended = true;
        } else {
            return std::nullopt;
        }
    }
    // Every declared stroke must be present, and each must have had an outline line.
    if (!ended || movie.strokes.size() != declared) return std::nullopt;
    for (const MovieStroke& s : movie.strokes)
        if (s.outline.empty()) return std::nullopt;
    return movie;
}

}  // namespace szt::datagen
