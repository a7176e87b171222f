#pragma once
/// The movie calls of the learning pane: the recolouring requests in the movie's own text,
/// the colour resets, the stroke palette and the stroke counts of the stroke-name store.
///
///   ColorStrokeSegment(host, "037", {128, 0, 0, 255});
///   ResetStrokeColors(host, ResetStyle::Grey);    // strokes 00–20, segments 0–9
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/MovieHost.h"
#include "platform/MovieRequest.h"

namespace szt {

struct CardColor {
    int red = 0, green = 0, blue = 0, alpha = 255;
};

/// The ten colours strokes are drawn in, as the main window sets them up at start.
inline constexpr std::array<CardColor, 10> kStrokePalette{{{47, 79, 150, 255},
                                                          {0, 139, 139, 255},
                                                          {193, 133, 63, 255},
                                                          {128, 0, 0, 255},
                                                          {139, 0, 139, 255},
                                                          {193, 133, 63, 255},
                                                          {0, 139, 139, 255},
                                                          {139, 0, 0, 255},
                                                          {47, 79, 150, 255},
                                                          {139, 0, 139, 255}}};


/// SetMovieColor, or SetMovieColorWithTimer when `interval` is 1 or more.
void ColorStrokeSegment(MovieHost& host, const std::string& address, CardColor color, int interval = 0);
void ColorGapSegment(MovieHost& host, const std::string& address, CardColor color);

enum class ResetStyle {
    Grey,   ///< segments and gaps (160,160,160), opaque
    Clear,  ///< segments (204,204,204) and gaps (255,255,255), transparent
};
/// A segment then a gap request on every address of strokes 00–20, segments 0–9.
void ResetStrokeColors(MovieHost& host, ResetStyle style);

/// The stroke-name store (pairs of lines: a character, then its stroke names separated by
/// blanks), read on first use and kept.
class StrokeCountStore {
public:
    explicit StrokeCountStore(std::string path) : path_(std::move(path)) {}
    /// How many names the character has; 0 when it is not listed or the file is missing.
    int GetStrokeCount(std::string_view character);

private:
    std::string path_;
    std::optional<std::unordered_map<std::string, int>> counts_;
};

}  // namespace szt
