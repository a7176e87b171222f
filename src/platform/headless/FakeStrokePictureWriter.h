#pragma once
/// Palette pictures without a painter: each is a small file naming its stroke, and every
/// picture written is recorded, so tests see which stroke each palette picture came from.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/StrokePictureWriter.h"

namespace szt {

class FakeStrokePictureWriter : public StrokePictureWriter {
public:
    struct Written {
        std::string picture;  ///< the file name, e.g. "9.png"
        int stroke;
    };

    bool WriteStrokePicture(const std::string& moviePath, int stroke, const std::string& pngPath, int) override {
        if (!std::filesystem::exists(moviePath)) return false;
        std::ofstream out(pngPath, std::ios::binary);
        out << "PNG-stroke-" << stroke;
        if (!out) return false;
        written.push_back({std::filesystem::path(pngPath).filename().string(), stroke});
        return true;
    }

    std::vector<Written> written;
};

}  // namespace szt
