/*
 * Turns colour and load calls into requests for one movie host. Each colour call fills a
 * MovieRequest, encodes it and sends it with CallFunction. Each load goes through the blank movie
 * before the character's movie, and ResetStrokeColors is a batch of the same segment and gap
 * calls.
 */
#include "study/StrokeMovieControl.h"

#include "app/CKadoHanZiApp.h"

namespace szt {

void StrokeMovieControl::ColorStrokeSegment(const std::string& address, MovieColor color, int interval) {
    MovieRequest r;
    // An interval of 0 or below sends the plain request. The interval is still copied into the
    // request, so 300 gives the timed request carrying 300.
    r.function = interval < 1 ? MovieFunction::SetMovieColor : MovieFunction::SetMovieColorWithTimer;
    r.address = address;
    r.color = color;
    r.interval = interval;
    host_.CallFunction(EncodeMovieRequest(r));
}

void StrokeMovieControl::ColorGapSegment(const std::string& address, MovieColor color) {
    MovieRequest r;
    r.function = MovieFunction::SetGapColor;
    r.address = address;
    r.color = color;
    host_.CallFunction(EncodeMovieRequest(r));
}

void StrokeMovieControl::LoadBlankMovie() { host_.LoadMovie(0, app_.Paths().Get(PathId::BlankMovie)); }

void StrokeMovieControl::LoadWrittenMovie(const std::string& moviePath) {
    LoadBlankMovie();
    host_.LoadMovie(0, moviePath);
}

bool StrokeMovieControl::LoadCharacterMovie(std::string_view character, const std::string& moviePath) {
    LoadBlankMovie();
    return ExtractAndLoadMovie(character, moviePath);
}

bool StrokeMovieControl::ExtractAndLoadMovie(std::string_view character, const std::string& moviePath) {
    // Extraction removes the previous character's file first, so a character without a movie
    // never shows the one before it.
    const bool written = app_.ExtractPngImage(character, moviePath, kStrokeMovieKind);
    // The path is loaded even when nothing was written to it; the result reports only whether
    // extraction succeeded.
    host_.LoadMovie(0, moviePath);
    return written;
}

void StrokeMovieControl::ResetStrokeColors(StrokeResetStyle style) {
    const bool grey = style == StrokeResetStyle::Grey;
    const MovieColor segment = grey ? MovieColor{160, 160, 160, 255} : MovieColor{204, 204, 204, 0};
    const MovieColor gap = grey ? MovieColor{160, 160, 160, 255} : MovieColor{255, 255, 255, 0};
    // Requests go in stroke-major order: stroke 0 segments 0 to 9, then stroke 1, and so on. That
    // gives 420 requests, ending on address 209.
    for (int stroke = 0; stroke < kResetStrokes; ++stroke)
        for (int s = 0; s < kSegmentsPerStroke; ++s) {
            const std::string address = ClipAddress(stroke, s);
            ColorStrokeSegment(address, segment);
            ColorGapSegment(address, gap);
        }
}

}  // namespace szt
