/*
 * Reads the text form of a stroke movie into a StrokeMovie, checking every line as it goes.
 * MovieReader walks the text one line at a time through Next. It expects a fixed header (magic,
 * size, brush, two clip lines, stroke count), then one block per stroke, then `end`. Each block is
 * an outline line parsed by ParsePathData, followed by its numbered segment and gap lines. Any
 * line out of place, or any number that does not read, makes the whole result empty.
 * LoadStrokeMovie reads a file in 64 KiB chunks and hands its text to the same reader.
 */
#include "platform/StrokeMovie.h"

#include <charconv>
#include <fstream>
#include <iterator>

namespace szt {
namespace {

// A real character has at most a few dozen strokes; a count far beyond this is damage.
constexpr size_t kMaxStrokes = 100;
// LoadStrokeMovie gives up once more than this has been read, before any parsing.
constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;
// Segments and gaps are numbered 0–9.
constexpr size_t kMaxSegments = 10;

// Splits on single spaces only: runs of spaces give no empty fields ("a  b " gives "a" and "b"),
// while tabs stay inside a field.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t at = 0;
    while (at < line.size()) {
        size_t end = line.find(' ', at);
        if (end == std::string_view::npos) end = line.size();
        if (end > at) fields.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return fields;
}

// The whole field must be consumed, so "1.5x" fails; from_chars also rejects a leading '+'.
bool ReadNumber(std::string_view field, double& value) {
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc() && end == field.data() + field.size();
}

bool ReadInt(std::string_view field, int& value) {
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc() && end == field.data() + field.size();
}

// How many numbers follow each path letter; -1 marks a letter that is not a command.
int Arity(char op) {
    switch (op) {
    case 'M':
    case 'L': return 2;
    case 'Q': return 4;
    case 'C': return 6;
    case 'Z': return 0;
    default: return -1;
    }
}

/// Reads the points of fields[first…] into `points`; false when one does not read.
bool ReadPoints(const std::vector<std::string_view>& fields, size_t first, std::vector<MoviePoint>& points) {
    // At least one x y pair must follow `first`, and the count must be even: three fields after
    // `first` fail.
    if (first >= fields.size() || (fields.size() - first) % 2 != 0) return false;
    for (size_t i = first; i < fields.size(); i += 2) {
        MoviePoint p;
        if (!ReadNumber(fields[i], p.x) || !ReadNumber(fields[i + 1], p.y)) return false;
        points.push_back(p);
    }
    return true;
}

class MovieReader {
public:
    explicit MovieReader(std::string_view text) : text_(text) {}

    std::optional<StrokeMovie> Read() {
        StrokeMovie movie;
        // The header lines are compared whole and in this fixed order; only a trailing '\r' is
        // forgiven, by Next.
        if (Next() != "SZT-STROKE-MOVIE 1") return std::nullopt;
        if (!ReadKeyInt("size", movie.size) || movie.size <= 0) return std::nullopt;
        if (!ReadKeyInt("brush", movie.brush) || movie.brush <= 0) return std::nullopt;
        if (Next() != "clip 1001 grid" || Next() != "clip 1003 shadow") return std::nullopt;
        int count = 0;
        if (!ReadKeyInt("strokes", count) || count < 0 || static_cast<size_t>(count) > kMaxStrokes) return std::nullopt;
        std::string_view line = Next();
        // ReadStroke leaves `line` on the line after its block, so this test sees either the next
        // stroke's header or the closing line.
        while (line.substr(0, 7) == "stroke ") {
            int number = -1;
            // Strokes must be numbered 0, 1, 2… in order. One block more than the declared count
            // is rejected before it is read.
            if (!ReadInt(line.substr(7), number) || number != static_cast<int>(movie.strokes.size())) return std::nullopt;
            if (movie.strokes.size() == static_cast<size_t>(count)) return std::nullopt;
            MovieStroke stroke;
            if (!ReadStroke(stroke, line)) return std::nullopt;
            movie.strokes.push_back(std::move(stroke));
        }
        // Too few blocks, or a last line other than "end", fails. Nothing after "end" is examined.
        if (movie.strokes.size() != static_cast<size_t>(count) || line != "end") return std::nullopt;
        return movie;
    }

private:
    std::string_view Next() {
        // Past the end of the text every call returns this same line, so a truncated movie fails
        // at its next comparison instead of reading out of range.
        if (at_ >= text_.size()) return "\x01";  // no line: matches nothing a movie has
        size_t end = text_.find('\n', at_);
        if (end == std::string_view::npos) end = text_.size();
        std::string_view line = text_.substr(at_, end - at_);
        at_ = end + 1;
        // Accepts files with CRLF line ends.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }

    bool ReadKeyInt(std::string_view key, int& value) {
        auto fields = Fields(Next());
        return fields.size() == 2 && fields[0] == key && ReadInt(fields[1], value);
    }

    /// Reads the lines of one stroke block; `line` is left on the line after it.
    bool ReadStroke(MovieStroke& stroke, std::string_view& line) {
        line = Next();
        // The outline must be the block's first line and must hold at least one command.
        if (line.substr(0, 8) != "outline ") return false;
        auto outline = ParsePathData(line.substr(8));
        if (!outline || outline->empty()) return false;
        stroke.outline = std::move(*outline);
        // Segment and gap lines may interleave, each kind numbered from 0 and holding at most
        // kMaxSegments. The first line of any other kind ends the block successfully, while a
        // blank line fails it.
        for (line = Next();; line = Next()) {
            auto fields = Fields(line);
            if (fields.empty()) return false;
            int number = -1;
            if (fields[0] == "segment") {
                // "segment 0 1 2" (four fields) is the shortest form, a single point.
                if (fields.size() < 4 || !ReadInt(fields[1], number) || number != static_cast<int>(stroke.segments.size()) ||
                    stroke.segments.size() == kMaxSegments)
                    return false;
                std::vector<MoviePoint> points;
                if (!ReadPoints(fields, 2, points)) return false;
                stroke.segments.push_back(std::move(points));
            } else if (fields[0] == "gap") {
                std::vector<MoviePoint> point;
                // A gap holds exactly one point, e.g. "gap 0 10 20".
                if (fields.size() != 4 || !ReadInt(fields[1], number) || number != static_cast<int>(stroke.gaps.size()) ||
                    stroke.gaps.size() == kMaxSegments || !ReadPoints(fields, 2, point))
                    return false;
                // point[0] exists because ReadPoints has just read exactly one pair.
                stroke.gaps.push_back(point[0]);
            } else {
                return true;
            }
        }
    }

    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

// Each letter must stand as its own field, followed by its numbers, and the first command must be
// M. "M 0 0 L 10 0 Z" gives three commands, with the unused v entries left at 0. Empty data gives
// an empty path, not a failure.
std::optional<std::vector<PathCommand>> ParsePathData(std::string_view data) {
    auto fields = Fields(data);
    std::vector<PathCommand> path;
    for (size_t i = 0; i < fields.size();) {
        if (fields[i].size() != 1) return std::nullopt;
        PathCommand command;
        command.op = fields[i][0];
        const int n = Arity(command.op);
        if (n < 0 || i + 1 + n > fields.size()) return std::nullopt;
        if (path.empty() && command.op != 'M') return std::nullopt;
        for (int k = 0; k < n; ++k)
            if (!ReadNumber(fields[i + 1 + k], command.v[k])) return std::nullopt;
        path.push_back(command);
        i += 1 + n;
    }
    return path;
}

std::optional<StrokeMovie> ParseStrokeMovie(std::string_view text) { return MovieReader(text).Read(); }

std::optional<StrokeMovie> LoadStrokeMovie(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    char buffer[65536];
    // Keeps going while a full chunk reads or a last short read still returned bytes.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        if (text.size() > kMaxFileBytes) return std::nullopt;
    }
    return ParseStrokeMovie(text);
}

}  // namespace szt
