#pragma once
/// One cursor position of a stroke drawn with the mouse, in pixels, y growing downwards.

namespace szt {

struct StrokeSample {
    int x = 0, y = 0;
    bool operator==(const StrokeSample&) const = default;
};

}  // namespace szt
