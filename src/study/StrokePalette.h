#pragma once
/// The ten colours strokes are drawn in, indexed 0–9; always opaque.
#include <array>

#include "platform/MovieRequest.h"

namespace szt {

using StrokePalette = std::array<MovieColor, 10>;

/// The palette the main window sets up at start.
inline StrokePalette StartupStrokePalette() {
    return {{{47, 79, 150, 255},
             {0, 139, 139, 255},
             {193, 133, 63, 255},
             {128, 0, 0, 255},
             {139, 0, 139, 255},
             {193, 133, 63, 255},
             {0, 139, 139, 255},
             {139, 0, 0, 255},
             {47, 79, 150, 255},
             {139, 0, 139, 255}}};
}

}  // namespace szt
