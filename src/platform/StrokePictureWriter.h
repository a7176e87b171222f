#pragma once
/// Draws one stroke of a stroke movie as a picture: the palette pictures of the exercises
/// are made this way from the movies of the program folder.
#include <string>

namespace szt {

class StrokePictureWriter {
public:
    virtual ~StrokePictureWriter() = default;
    /// Stroke `stroke` (from 0) of the movie file at `moviePath`, alone and filling the
    /// picture, as a PNG of `side` pixels square at `pngPath`. False when the movie does not
    /// read, has no such stroke, or the file cannot be written.
    virtual bool WriteStrokePicture(const std::string& moviePath, int stroke, const std::string& pngPath, int side) = 0;
};

}  // namespace szt
