#pragma once
/// One stroke-movie host as the study windows drive it: loading a character's movie and
/// recolouring its clips. Every request goes to the host as the movie's own request text.
///
///   StrokeMovieControl movie(host, app);
///   movie.LoadCharacterMovie(gbk("永"), app.Paths().Get(PathId::TempShowMovie));
///   movie.ResetStrokeColors(StrokeResetStyle::Grey);
///   movie.ColorStrokeSegment(ClipAddress(0, 3), {0, 139, 139, 255});
#include <string>
#include <string_view>

#include "platform/MovieHost.h"
#include "platform/MovieRequest.h"

namespace szt {

class CKadoHanZiApp;

enum class StrokeResetStyle {
    Grey,   ///< segments and gaps (160,160,160), opaque
    Clear,  ///< segments (204,204,204) and gaps (255,255,255), both transparent
};

/// Strokes 00–20 are reset, whatever the character has.
inline constexpr int kResetStrokes = 21;
inline constexpr int kSegmentsPerStroke = 10;
/// The last stroke index an animation draws, whatever the stroke count says.
inline constexpr int kLastAnimatedStroke = 25;
/// The image kind of the stroke movies in the image stores.
inline constexpr int kStrokeMovieKind = 1000;

class StrokeMovieControl {
public:
    StrokeMovieControl(MovieHost& host, CKadoHanZiApp& app) : host_(host), app_(app) {}

    /// SetMovieColor, or SetMovieColorWithTimer when `interval` is 1 or more.
    void ColorStrokeSegment(const std::string& address, MovieColor color, int interval = 0);
    void ColorGapSegment(const std::string& address, MovieColor color);
    /// Blank.swf first, then the character's movie written to `moviePath` and loaded. Without
    /// a movie for the character the host keeps showing the blank movie; returns false then.
    bool LoadCharacterMovie(std::string_view character, const std::string& moviePath);
    /// The second half of LoadCharacterMovie: the character's movie written and loaded.
    bool ExtractAndLoadMovie(std::string_view character, const std::string& moviePath);
    /// Blank.swf, then a movie file already written (one file shown in two hosts).
    void LoadWrittenMovie(const std::string& moviePath);
    /// Every segment and gap of strokes 00–20 (segments 0–9), a segment request then a gap
    /// request on each address. The owning window stops its stroke timers first.
    void ResetStrokeColors(StrokeResetStyle style);
    void LoadBlankMovie();

private:
    MovieHost& host_;
    CKadoHanZiApp& app_;
};

}  // namespace szt
