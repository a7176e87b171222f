/*
 * Checks EncodeGif by decoding its output with Qt's GIF reader. Frame builds deterministic palette
 * images from a seeded linear congruential generator. The first test compares every decoded pixel
 * and each frame delay, and checks that encoding again gives the same bytes. The second test
 * checks that a frame of another size, and an empty frame list, are refused.
 */
#include "GifEncoder.h"

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

namespace szt::datagen {
namespace {

PaletteImage Frame(int colours, int seed) {
    PaletteImage image;
    image.width = 61;  // enough pixels for the code table to fill and be cleared
    image.height = 197;
    for (int c = 0; c < colours; ++c)
        image.palette.push_back({static_cast<uint8_t>(c * 7), static_cast<uint8_t>(c * 3), static_cast<uint8_t>(255 - c)});
    uint32_t state = seed;
    for (int i = 0; i < image.width * image.height; ++i) {
        state = state * 1103515245 + 12345;
        // The pixels alternate in blocks: 25 pseudo-random indices, then 25 from a repeating ramp.
        // For example, pixel 30 has 30 % 50 = 30, which is not below 25, so it gets index 30 %
        // colours.
        image.indices.push_back(static_cast<uint8_t>(i % 50 < 25 ? (state >> 16) % colours : i % colours));
    }
    return image;
}

TEST(GifEncoder, FramesDecodeToTheirPixels) {
    // Two, sixteen and two hundred colours put very small and large colour tables into one file.
    const std::vector<GifFrame> frames = {{Frame(2, 1), 30}, {Frame(16, 2), 40}, {Frame(200, 3), 200}};
    QByteArray bytes = QByteArray::fromStdString(EncodeGif(frames));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "gif");
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    for (const GifFrame& frame : frames) {
        const QImage decoded = reader.read();
        ASSERT_FALSE(decoded.isNull()) << reader.errorString().toStdString();
        ASSERT_EQ(decoded.size(), QSize(frame.image.width, frame.image.height));
        for (int y = 0; y < decoded.height(); ++y)
            for (int x = 0; x < decoded.width(); ++x) {
                const Rgb want = frame.image.palette[frame.image.indices[y * decoded.width() + x]];
                ASSERT_EQ(decoded.pixel(x, y), qRgb(want.r, want.g, want.b)) << x << "," << y;
            }
        // Qt reports delays in milliseconds, so 30 centiseconds must read back as 300.
        EXPECT_EQ(reader.nextImageDelay(), frame.delayCentiseconds * 10);
    }
    // A second encoding of the same frames must give identical bytes.
    EXPECT_EQ(EncodeGif(frames), bytes.toStdString());
}

TEST(GifEncoder, RefusesFramesOfAnotherSize) {
    PaletteImage other = Frame(4, 1);
    other.width = 60;
    other.indices.resize(60 * 197);
    EXPECT_THROW(EncodeGif({{Frame(4, 1), 10}, {other, 10}}), std::runtime_error);
    EXPECT_THROW(EncodeGif({}), std::runtime_error);
}

}  // namespace
}  // namespace szt::datagen
