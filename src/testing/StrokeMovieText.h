#pragma once
/// Stroke movies in text form for tests: `strokes` horizontal bars one below the other in a
/// 100 × 100 square, each cut into ten segments with a gap after each.
#include <string>

namespace szt {

inline std::string StrokeMovieText(int strokes) {
    std::string t = "SZT-STROKE-MOVIE 1\nsize 100\nbrush 12\nclip 1001 grid\nclip 1003 shadow\n";
    t += "strokes " + std::to_string(strokes) + "\n";
    for (int k = 0; k < strokes; ++k) {
        const int top = 10 + 15 * k, bottom = top + 10, mid = top + 5;
        t += "stroke " + std::to_string(k) + "\n";
        t += "outline M 10 " + std::to_string(top) + " L 90 " + std::to_string(top) + " L 90 " +
             std::to_string(bottom) + " L 10 " + std::to_string(bottom) + " Z\n";
        for (int s = 0; s < 10; ++s)
            t += "segment " + std::to_string(s) + " " + std::to_string(10 + 8 * s) + " " + std::to_string(mid) + " " +
                 std::to_string(18 + 8 * s) + " " + std::to_string(mid) + "\n";
        for (int s = 0; s < 10; ++s)
            t += "gap " + std::to_string(s) + " " + std::to_string(18 + 8 * s) + " " + std::to_string(mid) + "\n";
    }
    return t + "end\n";
}

}  // namespace szt
