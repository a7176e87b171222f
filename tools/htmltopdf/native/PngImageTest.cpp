/*
 * Builds small PNGs in memory and checks what ReadPngImage makes of them. Chunk frames data with
 * its length and CRC, Compress deflates the filtered rows, and Png joins a 2x2 IHDR, any extra
 * chunks, one IDAT and an IEND. The cases cover opaque images passed through with their predictor,
 * alpha channels and palette alpha split into soft masks, a colour key, and inputs that are
 * refused. Inflate unpacks the output streams so their bytes can be compared.
 */
#include "PngImage.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>

namespace szt::native {
namespace {

std::string Be32(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

std::string Chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    // As PNG requires, the CRC covers the type and the data, but not the length.
    const uint32_t crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
    return Be32(static_cast<uint32_t>(data.size())) + body + Be32(crc);
}

std::string Compress(const std::string& raw) {
    // compressBound gives a buffer that always fits the output; resize then trims it to the real
    // length.
    uLongf size = compressBound(raw.size());
    std::string z(size, '\0');
    compress(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), raw.size());
    z.resize(size);
    return z;
}

// Unlike the reader's own Inflate, a failure here fails the test, and the result is trimmed to
// what was actually produced.
std::string Inflate(const std::string& z, size_t size) {
    std::string out(size, '\0');
    uLongf n = size;
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &n, reinterpret_cast<const Bytef*>(z.data()), z.size()),
              Z_OK);
    out.resize(n);
    return out;
}

// A PNG of 2x2 pixels whose rows are given with their filter bytes.
std::string Png(int colourType, int bits, const std::string& rows, const std::string& extra = "", int interlace = 0) {
    // The 13 IHDR bytes: width, height, bit depth, colour type, compression 0, filter 0,
    // interlace.
    const std::string header = Be32(2) + Be32(2) + std::string{char(bits), char(colourType), 0, 0, char(interlace)};
    return "\x89PNG\r\n\x1A\n" + Chunk("IHDR", header) + extra + Chunk("IDAT", Compress(rows)) + Chunk("IEND", "");
}

TEST(PngImage, OpaqueImagesKeepTheirCompressedDataAndTellThePredictor) {
    const std::string grey = std::string("\0\x10\x20\0\x30\x40", 6);
    // Filter 2 adds the byte above: the second row decodes to 04 05 06 03 04 05 07.
    const std::string rgb = std::string("\0\1\2\3\4\5\6\2\1\1\1\1\1\1", 14);  // the second row "up" filtered
    // One byte holds both 4-bit pixels of a row: 0x12 gives indices 1 and 2.
    const std::string palette = std::string("\0\x12\0\x21", 4);                 // 4-bit indices
    const struct {
        const char* name;
        std::string png;
        const char* space;
        const char* parms;
    } cases[] = {
        {"grey", Png(0, 8, grey), "/ColorSpace /DeviceGray", "/Colors 1 /BitsPerComponent 8 /Columns 2"},
        {"rgb", Png(2, 8, rgb), "/ColorSpace /DeviceRGB", "/Colors 3 /BitsPerComponent 8 /Columns 2"},
        {"palette", Png(3, 4, palette, Chunk("PLTE", std::string("\xFF\0\0\0\xFF\0\0\0\xFF", 9))),
         "/ColorSpace [/Indexed /DeviceRGB 2 <FF000000FF000000FF>]", "/Colors 1 /BitsPerComponent 4 /Columns 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        std::optional<PdfImage> image = ReadPngImage(c.png, &why);
        ASSERT_TRUE(image) << why;
        EXPECT_EQ(image->width, 2);
        EXPECT_NE(image->colour.dictionary.find(c.space), std::string::npos) << image->colour.dictionary;
        EXPECT_NE(image->colour.dictionary.find(std::string("/DecodeParms << /Predictor 15 ") + c.parms),
                  std::string::npos)
            << image->colour.dictionary;
        // The data is the PNG's own, byte for byte.
        EXPECT_NE(c.png.find(image->colour.data), std::string::npos);
        EXPECT_FALSE(image->softMask);
    }
}

TEST(PngImage, AnAlphaChannelBecomesASoftMask) {
    // RGBA, the second row "sub" filtered: pixel 2 = pixel 1 + (1,1,1,1).
    const std::string rows = std::string("\0\x10\x20\x30\x80\x11\x21\x31\x81", 9) +
                             std::string("\1\x40\x50\x60\xFF\1\1\1\1", 9);
    std::string why;
    std::optional<PdfImage> image = ReadPngImage(Png(6, 8, rows), &why);
    ASSERT_TRUE(image) << why;
    ASSERT_TRUE(image->softMask);
    EXPECT_EQ(image->colour.dictionary.find("/DecodeParms"), std::string::npos);
    // 12 bytes are 4 pixels of 3 colour bytes.
    EXPECT_EQ(Inflate(image->colour.data, 12), std::string("\x10\x20\x30\x11\x21\x31\x40\x50\x60\x41\x51\x61", 12));
    EXPECT_EQ(Inflate(image->softMask->data, 4), std::string("\x80\x81\xFF\x00", 4));
    EXPECT_NE(image->softMask->dictionary.find("/ColorSpace /DeviceGray /BitsPerComponent 8"), std::string::npos);

    // Grey with alpha, and a palette whose entries carry alpha.
    image = ReadPngImage(Png(4, 8, std::string("\0\x10\x80\x20\x90\0\x30\xA0\x40\xB0", 10)), &why);
    ASSERT_TRUE(image && image->softMask) << why;
    EXPECT_EQ(Inflate(image->colour.data, 4), std::string("\x10\x20\x30\x40", 4));
    EXPECT_EQ(Inflate(image->softMask->data, 4), std::string("\x80\x90\xA0\xB0", 4));
    // A single tRNS entry makes index 0 transparent, while index 1, beyond the end of the list,
    // stays opaque.
    const std::string palette = Chunk("PLTE", std::string(6, '\x7F')) + Chunk("tRNS", std::string("\x00", 1));
    image = ReadPngImage(Png(3, 8, std::string("\0\0\1\0\1\0", 6), palette), &why);
    ASSERT_TRUE(image && image->softMask) << why;
    EXPECT_NE(image->colour.dictionary.find("/Predictor 15"), std::string::npos) << "the indices stay as they are";
    // The rows hold indices 0,1 and 1,0, so the alpha is 00 FF FF 00.
    EXPECT_EQ(Inflate(image->softMask->data, 4), std::string("\x00\xFF\xFF\x00", 4));
}

TEST(PngImage, AColourKeyBecomesAMask) {
    std::string why;
    std::optional<PdfImage> image =
        ReadPngImage(Png(0, 8, std::string("\0\x10\x20\0\x30\x40", 6), Chunk("tRNS", std::string("\0\x20", 2))), &why);
    ASSERT_TRUE(image) << why;
    EXPECT_NE(image->colour.dictionary.find("/Mask [32 32 ]"), std::string::npos) << image->colour.dictionary;
}

TEST(PngImage, DeclinesWhatItCannotCopy) {
    const std::string grey = std::string("\0\x10\x20\0\x30\x40", 6);
    // In order: not a PNG, interlaced, colour type 7, RGB at 4 bits, a palette image without PLTE,
    // and RGBA rows that inflate to 2 bytes instead of 2 * (1 + 8) = 18.
    for (const std::string& bad : {std::string("GIF89a"), Png(0, 8, grey, "", 1), Png(7, 8, grey), Png(2, 4, grey),
                                   Png(3, 8, std::string("\0\0\0\0\0\0", 6)),  // no palette
                                   Png(6, 8, std::string("\0\1", 2))}) {        // data too short
        std::string why;
        EXPECT_FALSE(ReadPngImage(bad, &why));
        EXPECT_FALSE(why.empty());
    }
}

}  // namespace
}  // namespace szt::native
