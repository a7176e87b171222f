#pragma once
/// The three recolouring requests a stroke movie answers, as text and as values: hosts decode
/// the request text the core sends, tests read recorded requests back.
///
///   std::optional<MovieRequest> r = DecodeMovieRequest(text);
///   if (r && r->function == MovieFunction::SetGapColor) … r->address, r->color …
#include <optional>
#include <string>
#include <string_view>

namespace szt {

struct MovieColor {
    int red = 0, green = 0, blue = 0, alpha = 255;
    bool operator==(const MovieColor&) const = default;
};

enum class MovieFunction { SetMovieColor, SetMovieColorWithTimer, SetGapColor };

struct MovieRequest {
    MovieFunction function = MovieFunction::SetMovieColor;
    std::string address;  ///< the clip: "%02d%d" of stroke and segment, or "1001"/"1003"
    MovieColor color;
    int interval = 0;  ///< milliseconds to fade over (SetMovieColorWithTimer only)
    bool operator==(const MovieRequest&) const = default;
};

/// The request text of one call, e.g. `<invoke name="SetGapColor" returntype="xml">
/// <arguments><string>037</string>…</arguments></invoke>` (on one line).
std::string EncodeMovieRequest(const MovieRequest& request);

/// The request a text carries; none for another function, a wrong number of arguments or a
/// number that does not read as one.
std::optional<MovieRequest> DecodeMovieRequest(std::string_view text);

/// Clip address of segment `segment` of stroke `stroke`: "%02d" then "%d" (3, 7 → "037";
/// 3, 10 → "0310").
std::string ClipAddress(int stroke, int segment);

}  // namespace szt
