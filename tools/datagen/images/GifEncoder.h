#pragma once
/// Animated GIFs (HanZiGif.data: the stroke order of a character as a looping animation).
/// Every frame carries its own colour table; no comments or application data besides the
/// loop block, so the same frames always give the same bytes.
#include <string>
#include <vector>

#include "imaging/PngEncoder.h"

namespace szt::datagen {

struct GifFrame {
    PaletteImage image;
    int delayCentiseconds = 50;
};

/// A GIF89a that loops for ever; all frames must have the size of the first. Throws
/// std::runtime_error otherwise.
std::string EncodeGif(const std::vector<GifFrame>& frames);

}  // namespace szt::datagen
