// strokes and stroke-frames: stroke order away from the screen.
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "cli/CliCommands.h"
#include "cli/CommandArguments.h"
#include "platform/StrokeMovie.h"
#include "platform/qt/MovieStrip.h"
#include "study/StrokeFrames.h"
#include "study/StrokeMovieControl.h"
#include "study/StrokeNames.h"
#include "study/StrokePalette.h"
#include "text/Encoding.h"

namespace szt {
namespace {

/// The strip shows the current stroke in the colour the learning pane draws strokes in.
constexpr size_t kStripPaletteEntry = 3;
constexpr int kDefaultFrameSide = 200;

// The stroke-name file is checked after NamesOf, so an unreadable file is reported as such and not
// as a character without names. On success it prints the count, then one name per line.
int Strokes(CliContext& c) {
    if (c.options.arguments.size() != 1) return c.UsageError("needs one CHAR");
    const std::string& character = c.options.arguments[0];
    StrokeNames names(c.session.App().Paths().Get(PathId::StrokeNames));
    auto list = names.NamesOf(Utf8ToGbk(character));
    if (!names.Readable()) {
        c.err << "shizitie-cli: cannot read " << c.session.App().Paths().Get(PathId::StrokeNames) << "\n";
        return 1;
    }
    if (list.empty()) {
        c.err << "shizitie-cli: no stroke names for " << character << "\n";
        return 1;
    }
    std::string result = std::to_string(list.size()) + "\n";
    for (const auto& name : list) result += name + "\n";
    return c.PrintResult(result);
}

// Options and the character may come in any order: --out and --size take values, and the single
// plain argument is the character. A second plain argument, or any other option, is a usage error.
// --size is limited to 16 to 2000 and defaults to 200.
int StrokeFrames(CliContext& c) {
    CommandArguments args(c.options.arguments);
    std::string character, out;
    long side = kDefaultFrameSide;
    while (args.Next()) {
        if (args.Is("--out")) {
            if (!args.Value(out)) return c.UsageError(args.Error());
        } else if (args.Is("--size")) {
            if (!args.Number(16, 2000, "--size takes 16 to 2000 pixels", side)) return c.UsageError(args.Error());
        } else if (args.IsOption() || !character.empty()) {
            return c.UsageError("unexpected argument: " + args.Current());
        } else {
            character = args.Current();
        }
    }
    if (character.empty() || out.empty()) return c.UsageError("needs a CHAR and --out FILE.png");

    CKadoHanZiApp& app = c.session.App();
    // A file of this run's own: the desktop program may be showing HanZiShow.swf meanwhile.
    const std::string moviePath = app.Paths().Get(PathId::TempFolder) + "StrokeFrames-" + std::to_string(::getpid()) + ".swf";
    std::optional<StrokeMovie> movie;
    // The movie is loaded only if extraction succeeded. The temporary file is removed either way,
    // and a failed removal is ignored through ec.
    if (app.ExtractPngImage(Utf8ToGbk(character), moviePath, kStrokeMovieKind)) movie = LoadStrokeMovie(moviePath);
    std::error_code ec;
    std::filesystem::remove(moviePath, ec);
    if (!movie || movie->strokes.empty()) {
        c.err << "shizitie-cli: no stroke movie for " << character << "\n";
        return 1;
    }
    const MovieColor current = StartupStrokePalette()[kStripPaletteEntry];
    const int count = static_cast<int>(movie->strokes.size());
    std::vector<MovieClipColors> frames;
    // One frame per stroke: frame k gets the colours StrokeFrameColors gives for stroke k of
    // count, with the current stroke drawn in the strip colour.
    for (int k = 0; k < count; ++k) frames.push_back(StrokeFrameColors(count, k, current));
    const QImage strip = PaintMovieStrip(MoviePicture(*movie), frames, static_cast<int>(side));
    // A failed PNG write gives status 1. On success the command prints the output path.
    if (!strip.save(QString::fromStdString(out), "PNG")) {
        c.err << "shizitie-cli: cannot write " << out << "\n";
        return 1;
    }
    c.out << out << "\n";
    return 0;
}

}  // namespace

void AddStrokeCliCommands(CliCommandTable& table) {
    table["strokes"] = {"strokes CHAR             the stroke count, then the stroke names in writing order", Strokes};
    table["stroke-frames"] = {
        "stroke-frames CHAR --out FILE.png [--size N]  stroke order as a strip of frames, N pixels square", StrokeFrames};
}

}  // namespace szt
