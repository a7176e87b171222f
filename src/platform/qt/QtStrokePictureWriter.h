#pragma once
/// Stroke pictures painted with the movie painter, no window needed.
#include "platform/StrokePictureWriter.h"

namespace szt {

class QtStrokePictureWriter : public StrokePictureWriter {
public:
    bool WriteStrokePicture(const std::string& moviePath, int stroke, const std::string& pngPath, int side) override;
};

}  // namespace szt
