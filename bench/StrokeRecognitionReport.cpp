// How often the stroke recogniser names a drawn stroke as the stroke it is. Every stroke of
// the level-one characters (positions 1–3500 of the level store) is drawn along its centre
// line from the character's stroke movie, sampled every 10 ms as a mouse reports it (whole
// pixels, a pixel of jitter) at several drawing speeds, and recognised; a stroke counts when
// SameStroke takes the recognised name for the stroke's own name. With --shape the shape
// second opinion is counted too, and how often it would take a stroke for another one.
//
//   szt_stroke_report [--program-folder DIR] [--size PIXELS] [--jitter PIXELS] [--shape [--tolerance T]]
//
// --jitter (default 1) is how far each reported position strays from the path, at random;
// 0 leaves only the rounding to whole pixels. The second opinion judges a stroke against the
// same-named stroke of the previous character that has one, not against its own line.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/StrokeMovie.h"
#include "store/Database.h"
#include "study/StrokeNames.h"
#include "study/exercise/StrokeCodes.h"
#include "study/exercise/StrokeRecognizer.h"
#include "study/exercise/StrokeShapeMatch.h"
#include "text/Encoding.h"
#include "text/GbkChars.h"

namespace szt {
namespace {

constexpr int kLevelOneCount = 3500;
constexpr double kTickSeconds = 0.010;
/// Drawing speeds in pixels per second: careful, ordinary, brisk and hasty.
const std::vector<int> kSpeeds = {150, 300, 600, 1200};

struct Tally {
    long strokes = 0, recognised = 0, withShape = 0, shapeWrong = 0, shapeWrongTried = 0;
};

/// The mouse positions reported while the hand follows `line` (movie units) at `speed`.
std::vector<StrokeSample> Sampled(const std::vector<MoviePoint>& line, double scale, int speed, int jitterPixels,
                                  std::mt19937& rng) {
    std::uniform_int_distribution<int> jitter(-jitterPixels, jitterPixels);
    const double origin = 400;  // somewhere on the screen, away from its edges
    std::vector<StrokeSample> out;
    auto report = [&](double x, double y) {
        out.push_back({int(std::lround(origin + x * scale)) + jitter(rng), int(std::lround(origin + y * scale)) + jitter(rng)});
    };
    report(line[0].x, line[0].y);
    const double step = speed * kTickSeconds;  // pixels between two samples
    double carried = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        const double dx = (line[i].x - line[i - 1].x) * scale, dy = (line[i].y - line[i - 1].y) * scale;
        const double length = std::hypot(dx, dy);
        double at = step - carried;
        for (; at <= length; at += step)
            report(line[i - 1].x + (line[i].x - line[i - 1].x) * at / length,
                   line[i - 1].y + (line[i].y - line[i - 1].y) * at / length);
        carried = length - (at - step);
    }
    report(line.back().x, line.back().y);
    return out;
}

int Run(int argc, char** argv) {
    std::string folder = SZT_PROGRAM_FOLDER;
    int size = 300;
    bool shape = false;
    int jitter = 1;
    double tolerance = kShapeTolerance;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--program-folder") && i + 1 < argc) {
            folder = argv[++i];
        } else if (!std::strcmp(argv[i], "--size") && i + 1 < argc) {
            size = std::max(32, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--jitter") && i + 1 < argc) {
            jitter = std::clamp(std::atoi(argv[++i]), 0, 5);
        } else if (!std::strcmp(argv[i], "--tolerance") && i + 1 < argc) {
            tolerance = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--shape")) {
            shape = true;
        } else {
            std::fprintf(stderr, "usage: szt_stroke_report [--program-folder DIR] [--size PIXELS] [--jitter PIXELS] [--shape [--tolerance T]]\n");
            return 2;
        }
    }
    const std::string common = folder + "/AppData/Common/";
    std::vector<std::string> characters;
    if (auto db = Database::Open(common + "HanZiLevel.data", OpenMode::ReadWrite)) {
        if (auto grid = db->QueryTable("select strkeyword from tablename where ilevel <= ? order by ilevel;",
                                       {std::to_string(kLevelOneCount)}))
            for (int r = 1; r <= grid->rows; ++r) characters.push_back(grid->Cell(r, 0));
    }
    auto movies = Database::Open(common + "SWF.data", OpenMode::ReadWrite);
    if (characters.empty() || !movies) {
        std::fprintf(stderr, "szt_stroke_report: no level store or stroke movies in %s (run scripts/build-data)\n",
                     common.c_str());
        return 1;
    }
    StrokeNames names(common + "HanZiBiHuaName.data");
    std::mt19937 rng(20261213);
    std::map<std::string, std::map<int, Tally>> byName;  // name → speed → tally
    std::map<int, Tally> all;
    std::map<std::string, std::vector<MoviePoint>> lastLine;  // stroke name → a line of an earlier character
    std::vector<std::pair<std::string, std::vector<MoviePoint>>> newLines;
    long characterCount = 0, skipped = 0;
    for (const std::string& character : characters) {
        std::optional<StrokeMovie> movie;
        auto grid = movies->QueryTable("select blobdata from tablename where strkeyword = ?;", {GbkToUtf8(character)});
        if (grid && grid->rows >= 1) movie = ParseStrokeMovie(grid->Cell(1, 0));
        const std::vector<std::string> strokeNames = names.NamesOf(character);
        if (!movie || movie->strokes.size() != strokeNames.size()) {
            ++skipped;
            continue;
        }
        ++characterCount;
        const double scale = double(size) / movie->size;
        for (size_t s = 0; s < strokeNames.size(); ++s) {
            const std::string expected = ExerciseStrokeName(strokeNames[s]);
            const std::vector<MoviePoint> line = StrokeCentreLine(movie->strokes[s]);
            if (line.empty()) continue;
            // Another stroke of the same character that is not the same stroke: what the
            // second opinion must not take this one for.
            std::vector<MoviePoint> other;
            for (size_t o = 0; o < strokeNames.size() && shape && other.empty(); ++o)
                if (!SameStroke(expected, ExerciseStrokeName(strokeNames[o])) &&
                    !SameStroke(ExerciseStrokeName(strokeNames[o]), expected))
                    other = StrokeCentreLine(movie->strokes[o]);
            for (int speed : kSpeeds) {
                const std::vector<StrokeSample> samples = Sampled(line, scale, speed, jitter, rng);
                const bool right = SameStroke(RecognizeStroke(samples), expected);
                Tally& t = byName[GbkToUtf8(expected)][speed];
                Tally& a = all[speed];
                for (Tally* x : {&t, &a}) {
                    ++x->strokes;
                    x->recognised += right;
                }
                if (shape) {
                    // The pupil's stroke is not the font's: judge it against the same stroke
                    // of another character, as a pupil's 横折 differs from the one expected.
                    const auto seen = lastLine.find(expected);
                    const bool second =
                        right || (seen != lastLine.end() ? ShapeMatchesStroke(samples, seen->second, tolerance)
                                                         : ShapeMatchesStroke(samples, line, tolerance));
                    for (Tally* x : {&t, &a}) x->withShape += second;
                    if (!other.empty()) {
                        const bool wrong = ShapeMatchesStroke(samples, other, tolerance);
                        for (Tally* x : {&t, &a}) {
                            ++x->shapeWrongTried;
                            x->shapeWrong += wrong;
                        }
                    }
                }
            }
            newLines.emplace_back(expected, line);
        }
        for (auto& [name, l] : newLines) lastLine[name] = std::move(l);
        newLines.clear();
    }
    auto pct = [](long n, long d) { return d ? 100.0 * n / d : 0.0; };
    std::printf("characters %ld (of %zu level-one; %ld without matching movie and names), drawing area %d px, "
                "speeds", characterCount, characters.size(), skipped, size);
    for (int v : kSpeeds) std::printf(" %d", v);
    std::printf(" px/s\n\n%-10s %7s", "stroke", "strokes");
    for (int v : kSpeeds) std::printf(" %7d", v);
    std::printf(" %7s%s\n", "all", shape ? "   +shape  takes-other" : "");
    auto row = [&](const std::string& label, const std::map<int, Tally>& bySpeed) {
        Tally sum;
        for (auto& [v, t] : bySpeed) {
            sum.strokes += t.strokes, sum.recognised += t.recognised, sum.withShape += t.withShape;
            sum.shapeWrong += t.shapeWrong, sum.shapeWrongTried += t.shapeWrongTried;
        }
        std::printf("%s%*s %7ld", label.c_str(), int(10 - CountCharacters(Utf8ToGbk(label)) * 2), "",
                    sum.strokes / long(kSpeeds.size()));
        for (int v : kSpeeds) {
            auto it = bySpeed.find(v);
            std::printf(" %6.1f%%", it == bySpeed.end() ? 0.0 : pct(it->second.recognised, it->second.strokes));
        }
        std::printf(" %6.1f%%", pct(sum.recognised, sum.strokes));
        if (shape) std::printf("   %6.1f%%  %6.1f%%", pct(sum.withShape, sum.strokes), pct(sum.shapeWrong, sum.shapeWrongTried));
        std::printf("\n");
    };
    std::vector<std::pair<long, std::string>> order;
    for (auto& [name, bySpeed] : byName) order.push_back({-bySpeed.begin()->second.strokes, name});
    std::sort(order.begin(), order.end());
    for (auto& [n, name] : order) row(name, byName[name]);
    row("all", all);
    return 0;
}

}  // namespace
}  // namespace szt

int main(int argc, char** argv) { return szt::Run(argc, argv); }
