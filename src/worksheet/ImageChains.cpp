#include "worksheet/ImageChains.h"

#include <filesystem>

namespace szt {

bool CopyStaticImage(const std::string& from, const std::string& to) {
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}

bool RunChain(CKadoHanZiApp& app, std::string_view key, const std::string& outputPath, const ImageChain& chain) {
    for (int kind : chain.kinds)
        if (app.ExtractPngImage(key, outputPath, kind)) return true;
    if (chain.finalCopy) CopyStaticImage(app.Paths().Get(*chain.finalCopy), outputPath);
    return false;
}

bool RunStrokeChain(CKadoHanZiApp& app, std::string_view key, const std::string& outputPath) {
    if (app.ExtractStrokeImage(key, outputPath)) return true;
    CopyStaticImage(app.Paths().Get(PathId::BlankPng), outputPath);
    return false;
}

}  // namespace szt
