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
    if (chain.kinds.empty()) return false;
    // Rare characters are missing from the stores: draw them rather than lose them.
    if (app.DrawFallbackCell(key, outputPath, chain.kinds.front())) return false;
    // A blank rather than an empty grid where the chain names no image: on a fill-in sheet an
    // empty grid asks for a character to be written.
    CopyStaticImage(app.Paths().Get(chain.finalCopy.value_or(PathId::BlankPng)), outputPath);
    return false;
}

bool RunStrokeChain(CKadoHanZiApp& app, std::string_view key, const std::string& outputPath) {
    if (app.ExtractStrokeImage(key, outputPath)) return true;
    CopyStaticImage(app.Paths().Get(PathId::BlankPng), outputPath);
    return false;
}

}  // namespace szt
