/*
 * Turns a PNG file into PDF image objects. It walks the chunk stream from byte 8, collects IHDR,
 * PLTE, tRNS and IDAT, and checks the header. Without alpha, the joined IDAT bytes become the
 * colour stream as they are, and a predictor entry lets the PDF reader undo the PNG row filters; a
 * grey or RGB tRNS adds a colour-key /Mask. With an alpha channel or palette alpha, Inflate and
 * Unfilter recover the pixels, and the alpha goes into a grey soft mask, each stream compressed
 * with Deflate. On any rejection it returns empty and sets *why when why is non-null.
 */
#include "PngImage.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "PdfFile.h"

namespace szt::native {
namespace {

// Reads four bytes at `at` as a big-endian number; the caller must ensure at + 4 <= s.size().
// Example: 00 00 00 0D gives 13.
uint32_t Be32(std::string_view s, size_t at) {
    // The cast through unsigned char keeps bytes of 0x80 and above from sign-extending into the
    // high bits.
    auto b = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(s[at + k])); };
    return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

// The buffer is exactly `expected` bytes, so a stream that inflates to more fails inside
// uncompress, and one that inflates to less fails the size check; either way the result is empty.
std::optional<std::string> Inflate(std::string_view z, size_t expected) {
    std::string out(expected, '\0');
    uLongf size = static_cast<uLongf>(expected);
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(z.data()),
                   static_cast<uLong>(z.size())) != Z_OK ||
        size != expected)
        return std::nullopt;
    return out;
}

// Returns whichever of a (left), b (up) or c (up-left) is nearest to a + b - c, with ties going to
// a, then b. Example: a=10, b=20, c=15 gives p=15, pa=5, pb=5, pc=0, so c.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the per-row filters in place; rows keep their leading filter byte (set to 0).
bool Unfilter(std::string& rows, size_t stride, size_t pixelBytes, int height) {
    // Precondition: rows holds `height` rows of stride + 1 bytes each (filter byte, then data),
    // which Inflate's exact-size check guarantees.
    auto* p = reinterpret_cast<unsigned char*>(rows.data());
    for (int y = 0; y < height; ++y) {
        unsigned char* row = p + static_cast<size_t>(y) * (stride + 1);
        // The first row has no row above, so b and c read as 0 there, as PNG requires.
        const unsigned char* up = y > 0 ? row - (stride + 1) : nullptr;
        const int filter = row[0];
        row[0] = 0;
        unsigned char* d = row + 1;
        const unsigned char* u = up ? up + 1 : nullptr;
        for (size_t x = 0; x < stride; ++x) {
            // Because x ascends, the byte pixelBytes to the left is already reconstructed; for
            // depths below 8 bits pixelBytes is 1, so "left" means the previous byte.
            const int a = x >= pixelBytes ? d[x - pixelBytes] : 0;
            const int b = u ? u[x] : 0;
            const int c = u && x >= pixelBytes ? u[x - pixelBytes] : 0;
            switch (filter) {
            case 0: break;
            case 1: d[x] = static_cast<unsigned char>(d[x] + a); break;
            case 2: d[x] = static_cast<unsigned char>(d[x] + b); break;
            // The sum is taken in int before halving, so two bytes cannot wrap: a=200, b=100 adds
            // 150.
            case 3: d[x] = static_cast<unsigned char>(d[x] + (a + b) / 2); break;
            case 4: d[x] = static_cast<unsigned char>(d[x] + Paeth(a, b, c)); break;
            // A filter type above 4 rejects the whole image.
            default: return false;
            }
        }
    }
    return true;
}

// Writes bytes as a PDF hex string with two uppercase digits each; FF 00 becomes <FF00>.
std::string Hex(std::string_view bytes) {
    static const char* kDigits = "0123456789ABCDEF";
    std::string out = "<";
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out + ">";
}

std::string ImageEntries(int width, int height, const std::string& colourSpace, int bits) {
    return "/Type /XObject /Subtype /Image /Width " + std::to_string(width) + " /Height " + std::to_string(height) +
           " /ColorSpace " + colourSpace + " /BitsPerComponent " + std::to_string(bits);
}

}  // namespace

std::optional<PdfImage> ReadPngImage(std::string_view png, std::string* why) {
    auto fail = [why](const std::string& reason) {
        if (why) *why = reason;
        return std::nullopt;
    };
    // 33 bytes is the 8-byte signature plus a full IHDR chunk (12 bytes of framing plus 13 of
    // data).
    if (png.size() < 33 || png.substr(0, 8) != "\x89PNG\r\n\x1A\n") return fail("not a PNG file");
    int width = 0, height = 0, bits = 0, colourType = -1;
    std::string palette, transparency, idat;
    // A chunk is length (4), type (4), data, then a 4-byte CRC; the loop stops once fewer than 12
    // bytes remain.
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = Be32(png, at);
        // Written as a subtraction so that at + 12 + length cannot overflow; the loop condition
        // already ensures at + 12 <= size.
        if (length > png.size() - at - 12) return fail("a PNG chunk runs past the end of the file");
        const std::string_view type = png.substr(at + 4, 4);
        const std::string_view data = png.substr(at + 8, length);
        // Advancing before dispatch means chunks of other types are simply skipped.
        at += 12 + length;
        if (type == "IHDR") {
            if (length != 13) return fail("a PNG header of the wrong size");
            width = static_cast<int>(Be32(data, 0));
            height = static_cast<int>(Be32(data, 4));
            bits = static_cast<unsigned char>(data[8]);
            colourType = static_cast<unsigned char>(data[9]);
            if (data[10] != 0 || data[11] != 0) return fail("an unknown PNG compression or filter method");
            if (data[12] != 0) return fail("an interlaced PNG");
        } else if (type == "PLTE") {
            palette = data;
        } else if (type == "tRNS") {
            transparency = data;
        } else if (type == "IDAT") {
            // Several IDAT chunks together form one zlib stream, so they are concatenated.
            idat += data;
        } else if (type == "IEND") {
            break;
        }
    }
    // Also catches a file with no IHDR, whose width stays 0; the 32768 cap per side keeps the size
    // products below in range.
    if (width <= 0 || height <= 0 || width > 1 << 15 || height > 1 << 15 || idat.empty())
        return fail("a PNG without a usable header or image data");
    // The bit depths PNG allows: grey 1 to 16, palette up to 8, all other types 8 or 16.
    const bool validBits = colourType == 0   ? (bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16)
                           : colourType == 3 ? (bits == 1 || bits == 2 || bits == 4 || bits == 8)
                                             : (bits == 8 || bits == 16);
    if (!validBits || colourType == 1 || colourType == 5 || colourType > 6) return fail("an unknown PNG colour type");
    // Each palette entry is 3 bytes, and no more than 2^bits entries are allowed: a 4-bit image
    // may have up to 16 entries (48 bytes).
    if (colourType == 3 && (palette.empty() || palette.size() % 3 != 0 || palette.size() / 3 > (1u << bits)))
        return fail("a PNG palette that does not fit its image");

    // Samples per pixel count the alpha sample; colours does not. RGBA gives 4 and 3, grey with
    // alpha gives 2 and 1.
    const int samples = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    const int colours = colourType == 2 || colourType == 6 ? 3 : 1;
    std::string space = colours == 3 ? "/DeviceRGB" : "/DeviceGray";
    // The Indexed high value is the last index: a 9-byte palette gives 2.
    if (colourType == 3) space = "[/Indexed /DeviceRGB " + std::to_string(palette.size() / 3 - 1) + " " + Hex(palette) + "]";

    PdfImage image;
    image.width = width;
    image.height = height;
    const bool alphaChannel = colourType == 4 || colourType == 6;
    const bool paletteAlpha = colourType == 3 && !transparency.empty();
    if (!alphaChannel) {
        // Predictor 15 marks each row as starting with a PNG filter byte; Colors, BitsPerComponent
        // and Columns let the reader work out the same row stride PNG uses.
        image.colour.dictionary = ImageEntries(width, height, space, bits) +
                                  " /DecodeParms << /Predictor 15 /Colors " + std::to_string(colours) +
                                  " /BitsPerComponent " + std::to_string(bits) + " /Columns " +
                                  std::to_string(width) + " >>";
        image.colour.data = idat;
        // A colour key: the one grey level or colour that is transparent.
        if ((colourType == 0 && transparency.size() == 2) || (colourType == 2 && transparency.size() == 6)) {
            std::string mask = " /Mask [";
            for (size_t k = 0; k < transparency.size(); k += 2) {
                // Each key sample is a 16-bit big-endian value; the tRNS bytes 00 20 become the
                // range [32 32].
                const unsigned v = (static_cast<unsigned char>(transparency[k]) << 8) |
                                   static_cast<unsigned char>(transparency[k + 1]);
                mask += std::to_string(v) + " " + std::to_string(v) + " ";
            }
            image.colour.dictionary += mask + "]";
        }
        // A palette image with tRNS keeps this indexed, predicted colour stream and goes on only
        // to build its alpha.
        if (!paletteAlpha) return image;
    }

    // The pixels are needed: for the alpha channel, or for the alpha of palette entries.
    const size_t stride = (static_cast<size_t>(width) * samples * bits + 7) / 8;
    const size_t pixelBytes = std::max<size_t>(1, static_cast<size_t>(samples) * bits / 8);
    std::optional<std::string> rows = Inflate(idat, (stride + 1) * static_cast<size_t>(height));
    if (!rows) return fail("PNG image data that does not inflate to its size");
    if (!Unfilter(*rows, stride, pixelBytes, height)) return fail("an unknown PNG row filter");
    const auto* p = reinterpret_cast<const unsigned char*>(rows->data());
    std::string alpha;
    alpha.reserve(static_cast<size_t>(width) * height * (bits == 16 ? 2 : 1));
    if (paletteAlpha) {
        for (int y = 0; y < height; ++y) {
            const unsigned char* row = p + static_cast<size_t>(y) * (stride + 1) + 1;
            for (int x = 0; x < width; ++x) {
                const size_t bit = static_cast<size_t>(x) * bits;
                // Sub-byte pixels are packed from the high bit. With 4 bits and x=1, bit=4, so the
                // shift is 8-4-4=0, and the mask 15 keeps the low nibble.
                const unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // Indices past the end of tRNS are fully opaque.
                alpha += index < transparency.size() ? transparency[index] : '\xFF';
            }
        }
    } else {
        // Only 8- and 16-bit images reach this branch, so a sample is 1 or 2 bytes.
        const size_t sampleBytes = bits / 8;
        std::string colour;
        colour.reserve(static_cast<size_t>(width) * height * colours * sampleBytes);
        for (int y = 0; y < height; ++y) {
            const char* row = rows->data() + static_cast<size_t>(y) * (stride + 1) + 1;
            for (int x = 0; x < width; ++x) {
                const char* pixel = row + static_cast<size_t>(x) * samples * sampleBytes;
                // The first `colours` samples of a pixel are colour and the last is alpha: 8-bit
                // RGBA gives 3 bytes and 1.
                colour.append(pixel, colours * sampleBytes);
                alpha.append(pixel + colours * sampleBytes, sampleBytes);
            }
        }
        // No /DecodeParms here, because the repacked colour stream has no filter bytes.
        image.colour.dictionary = ImageEntries(width, height, space, bits);
        image.colour.data = Deflate(colour);
    }
    // Palette alpha is one byte per pixel, so its mask is 8-bit; a channel alpha keeps the image's
    // own depth.
    image.softMask = PdfImageData{ImageEntries(width, height, "/DeviceGray", paletteAlpha ? 8 : bits),
                                  Deflate(alpha)};
    return image;
}

}  // namespace szt::native
