/*
 * Encodes a palette image as PNG bytes in memory with libpng. It checks the image, then packs the
 * indices at the smallest bit depth that holds the palette. The rows are then streamed through a
 * write callback that appends them to a string.
 */
#include "imaging/PngEncoder.h"

#include <png.h>

#include <stdexcept>

namespace szt {
namespace {

int BitDepthFor(size_t colours) {
    // Example: 2 colours give 1 bit, 16 give 4, and 17 give 8.
    if (colours <= 2) return 1;
    if (colours <= 4) return 2;
    if (colours <= 16) return 4;
    return 8;
}

void AppendToString(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

}  // namespace

std::string EncodePng(const PaletteImage& image) {
    if (image.width <= 0 || image.height <= 0 || image.palette.empty() || image.palette.size() > 256 ||
        image.indices.size() != static_cast<size_t>(image.width) * image.height)
        throw std::runtime_error("inconsistent palette image");
    // Checking every index first also guarantees that each index fits the chosen bit depth, so
    // packing cannot spill into a neighbouring pixel's bits.
    for (uint8_t index : image.indices)
        if (index >= image.palette.size()) throw std::runtime_error("palette index out of range");

    const int depth = BitDepthFor(image.palette.size());
    const int perByte = 8 / depth;
    // Rows round up to whole bytes: width 5 at 2 bits packs 4 pixels per byte, giving 2 bytes.
    const size_t rowBytes = (static_cast<size_t>(image.width) + perByte - 1) / perByte;
    std::vector<png_byte> packed(rowBytes * image.height, 0);
    for (int y = 0; y < image.height; ++y) {
        png_byte* row = packed.data() + rowBytes * y;
        for (int x = 0; x < image.width; ++x) {
            // Pixels fill each byte from the high bits down: at 4 bits, x = 0 shifts by 4 and x =
            // 1 by 0.
            const int shift = 8 - depth * (x % perByte + 1);
            row[x / perByte] |= static_cast<png_byte>(image.indices[static_cast<size_t>(y) * image.width + x] << shift);
        }
    }

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("libpng could not start");
    }
    std::string out;
    // libpng reports errors by jumping back to this point; both structs are freed before the
    // exception is thrown.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng failed to encode");
    }
    png_set_write_fn(png, &out, AppendToString, NoFlush);
    png_set_compression_level(png, 6);
    // Fixed compression and no row filtering keep the output identical for identical pixels.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, image.width, image.height, depth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    std::vector<png_color> colours;
    for (const Rgb& c : image.palette) colours.push_back(png_color{c.r, c.g, c.b});
    png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) png_write_row(png, packed.data() + rowBytes * y);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace szt
