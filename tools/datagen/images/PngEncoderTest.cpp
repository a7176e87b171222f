/*
 * Checks EncodePng against Qt's own PNG decoder. Gradient images are encoded, their header bytes
 * are inspected, and the result is decoded back and compared pixel by pixel. The output must also
 * repeat byte for byte, and inconsistent images must throw.
 */
#include "imaging/PngEncoder.h"

#include <QImage>

#include <gtest/gtest.h>

namespace szt::datagen {
namespace {

// Palette entry c is (c, 255 − c, c / 2) and pixel i takes index (i·5) mod colours, so with 2
// colours the indices run 0, 1, 0, 1 …
PaletteImage Gradient(int colours, int width = 7, int height = 3) {
    PaletteImage image;
    image.width = width;
    image.height = height;
    for (int c = 0; c < colours; ++c)
        image.palette.push_back({static_cast<uint8_t>(c), static_cast<uint8_t>(255 - c), static_cast<uint8_t>(c / 2)});
    for (int i = 0; i < width * height; ++i) image.indices.push_back(static_cast<uint8_t>((i * 5) % colours));
    return image;
}

TEST(PngEncoder, DecodesToTheSamePixelsAtTheSmallestDepth) {
    // Each palette size is paired with the smallest PNG bit depth whose 2^depth entries hold it: 3
    // colours need 2 bits, and 17 need 8 because 4 bits hold only 16.
    const struct { int colours; int depth; } cases[] = {{2, 1}, {3, 2}, {16, 4}, {17, 8}, {256, 8}};
    for (const auto& c : cases) {
        // Odd widths check that the last byte of a packed row is handled.
        const PaletteImage image = Gradient(c.colours, 13, 5);
        const std::string png = EncodePng(image);
        // 33 bytes are the 8-byte PNG signature plus the 25-byte IHDR chunk, so the header bytes
        // read below exist.
        ASSERT_GT(png.size(), 33u);
        // Offset 24 is 8 signature + 4 length + 4 type + 4 width + 4 height bytes; the colour type
        // follows at 25.
        EXPECT_EQ(png[24], c.depth) << c.colours << " colours";  // IHDR bit depth
        EXPECT_EQ(png[25], 3) << "palette colour type";
        const QImage decoded = QImage::fromData(reinterpret_cast<const uchar*>(png.data()), int(png.size()), "PNG");
        ASSERT_FALSE(decoded.isNull());
        ASSERT_EQ(decoded.size(), QSize(13, 5));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 13; ++x) {
                const Rgb want = image.palette[image.indices[y * 13 + x]];
                const QRgb got = decoded.pixel(x, y);
                ASSERT_EQ(qRed(got), want.r) << x << "," << y << " of " << c.colours;
                ASSERT_EQ(qGreen(got), want.g);
                ASSERT_EQ(qBlue(got), want.b);
            }
    }
}

TEST(PngEncoder, SamePixelsGiveSameBytesWithoutTimeOrTextChunks) {
    const std::string a = EncodePng(Gradient(16));
    EXPECT_EQ(a, EncodePng(Gradient(16)));
    // A timestamp or text chunk could make equal pixels give different files.
    for (const char* chunk : {"tIME", "tEXt", "zTXt", "iTXt"}) EXPECT_EQ(a.find(chunk), std::string::npos) << chunk;
}

TEST(PngEncoder, RefusesInconsistentImages) {
    PaletteImage shortIndices = Gradient(4);
    shortIndices.indices.pop_back();
    PaletteImage badIndex = Gradient(4);
    badIndex.indices[0] = 4;
    PaletteImage noPalette = Gradient(4);
    noPalette.palette.clear();
    // Each image breaks one rule: one index short of width × height, index 4 in a four-colour
    // palette, or an empty palette.
    for (const PaletteImage& bad : {shortIndices, badIndex, noPalette}) EXPECT_THROW(EncodePng(bad), std::runtime_error);
}

}  // namespace
}  // namespace szt::datagen
