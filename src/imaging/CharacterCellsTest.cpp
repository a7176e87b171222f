// Fallback cells drawn with FreeType from the Kai font the program ships (LXGW WenKai).
#include "imaging/CharacterCells.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace szt {
namespace {

// Tests skip in SetUp when this font file is missing.
const char* kFont = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";

// Starts inverted so the first inked pixel sets all four sides; a blank mask keeps right and
// bottom at -1.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// Counts a pixel as ink only above 128, more than half coverage.
Box InkOf(const std::vector<uint8_t>& mask, int size) {
    Box b;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (mask[static_cast<size_t>(y) * size + x] > 128) {
                b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
            }
    return b;
}

class CharacterCellsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kFont)) GTEST_SKIP() << "LXGW WenKai is not installed";
        glyphs = CharacterGlyphs::Open(kFont, kCellSize);
        ASSERT_TRUE(glyphs);
    }
    std::unique_ptr<CharacterGlyphs> glyphs;
};

// 国 must be centred within 3 pixels and span about 78% of the cell; 一 must stay near the middle
// height, a full-width comma in the left half, and three characters inside the cell.
TEST_F(CharacterCellsTest, PlacesCharactersByTheReferenceCharacter) {
    const Box guo = InkOf(glyphs->Mask("国"), kCellSize);
    EXPECT_NEAR((guo.left + guo.right) / 2.0, kCellSize / 2.0, 3);
    EXPECT_NEAR((guo.top + guo.bottom) / 2.0, kCellSize / 2.0, 3);
    EXPECT_NEAR(std::max(guo.right - guo.left, guo.bottom - guo.top), 0.78 * kCellSize, 4);
    const Box yi = InkOf(glyphs->Mask("一"), kCellSize);
    EXPECT_NEAR((yi.top + yi.bottom) / 2.0, kCellSize / 2.0, kCellSize / 10.0) << "一 stays on the middle line";
    const Box comma = InkOf(glyphs->Mask("，"), kCellSize);
    EXPECT_LT(comma.right, kCellSize / 2) << "a full-width comma keeps its corner";
    const Box wide = InkOf(glyphs->Mask("绦绦绦"), kCellSize);
    EXPECT_GE(wide.left, 0);
    EXPECT_LT(wide.right, kCellSize) << "several characters are squeezed into the cell";
}

// Empty and cut UTF-8 texts are not covered and a missing font file fails to open. Kinds 2 and 100
// both give PNGs that differ, kind 1 gives none and kind 1000 has no style.
TEST_F(CharacterCellsTest, DrawsCellsOfCharacterKindsOnly) {
    EXPECT_TRUE(glyphs->Covers("绦"));
    EXPECT_FALSE(glyphs->Covers(""));
    EXPECT_FALSE(glyphs->Covers("\xE7\xBB")) << "a cut UTF-8 sequence";
    EXPECT_FALSE(CharacterGlyphs::Open("/nonexistent.ttf", kCellSize));

    const auto gray = DrawCharacterCell(*glyphs, *StyleOfKind(2), "绦");
    const auto plain = DrawCharacterCell(*glyphs, *StyleOfKind(100), "绦");
    ASSERT_TRUE(gray && plain);
    // Bytes 1 to 3 of a PNG signature spell PNG.
    EXPECT_EQ(gray->substr(1, 3), "PNG");
    EXPECT_NE(*gray, *plain) << "grid and ink follow the kind";
    EXPECT_FALSE(DrawCharacterCell(*glyphs, *StyleOfKind(1), "绦")) << "pinyin kinds";
    EXPECT_FALSE(StyleOfKind(1000));
}

}  // namespace
}  // namespace szt
