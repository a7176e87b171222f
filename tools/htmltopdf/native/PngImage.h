#pragma once
/// A PNG file as PDF image objects. The compressed pixel data is copied unchanged: PDF's
/// Flate filter with the PNG predictors reads it as it is. Only an alpha channel costs work:
/// it is separated into a soft mask, which needs the pixels inflated.
///
///   std::optional<PdfImage> image = ReadPngImage(bytes, &why);
///   // image->dictionary: "/Type /XObject /Subtype /Image /Width 224 ..."
#include <optional>
#include <string>
#include <string_view>

namespace szt::native {

struct PdfImageData {
    std::string dictionary;  ///< entries besides /Length, /Filter and /SMask
    std::string data;        ///< Flate-compressed
};

struct PdfImage {
    int width = 0;
    int height = 0;
    PdfImageData colour;
    std::optional<PdfImageData> softMask;  ///< the alpha channel, as a grey image
};

/// The PDF form of a PNG file; empty, with `why` set, for a file that is not a PNG this
/// reads (interlaced images among them, which the predictors cannot express).
std::optional<PdfImage> ReadPngImage(std::string_view png, std::string* why);

}  // namespace szt::native
