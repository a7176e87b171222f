/*
 * Holds the fixed table of PNG image kinds and looks a style up by its kind number.
 */
#include "imaging/ImageStyles.h"

namespace szt {

const std::vector<ImageStyle>& ImageStyles() {
    static constexpr Rgb kBlack{0, 0, 0};
    static constexpr Rgb kDark{70, 70, 70};
    static constexpr Rgb kGreen{0, 140, 60};
    static constexpr Rgb kRed{215, 30, 30};
    static constexpr Rgb kBlue{25, 80, 200};
    // Function-local statics are built once, on the first call, so the returned reference and the
    // pointers StyleOfKind hands out stay valid for the rest of the program. Kind numbers are
    // sparse and each appears once. Only kinds 1 and 6 show a syllable, and only 6 and 103 are
    // bold.
    static const std::vector<ImageStyle> styles = {
        {1, "PinYinPng.data", Subject::Pinyin, Grid::None, {20, 20, 20}, false},
        {2, "HanZiWeakGrayPng.data", Subject::Character, Grid::Tian, kTraceGray, false},
        {3, "HanZiWeakBlackPng.data", Subject::Character, Grid::Tian, kDark, false},
        {4, "HanZiGreenPng.data", Subject::Character, Grid::Tian, kGreen, false},
        {5, "HanZiRedPng.data", Subject::Character, Grid::Tian, kRed, false},
        {6, "PinYinBlackShowPng.data", Subject::Pinyin, Grid::None, kBlack, true},
        {11, "HZOnePartFormGreenPng.data", Subject::Character, Grid::Tian, kGreen, false},
        {12, "HZEryPartFormPng.data", Subject::Character, Grid::None, kDark, false},
        {13, "HZOnePartOneBlackPng.data", Subject::Character, Grid::None, kBlack, false},
        {21, "BookHanZiPartPng.data", Subject::Character, Grid::Tian, kBlack, false},
        {30, "BookHanZiBlackHaveGrid.data", Subject::Character, Grid::Tian, kBlack, false},
        {100, "HZWeakBlackNoGridPng.data", Subject::Character, Grid::None, kDark, false},
        {101, "HZGreenNoGridPng.data", Subject::Character, Grid::None, kGreen, false},
        {102, "HZBlueNoGridPng.data", Subject::Character, Grid::None, kBlue, false},
        {103, "HZBlackBoldNoGridPng.data", Subject::Character, Grid::None, kBlack, true},
        {200, "BookWeakBlackHanZiPng.data", Subject::Character, Grid::Tian, kDark, false},
        {201, "BookWeakGrayHanZiPng.data", Subject::Character, Grid::Tian, kTraceGray, false},
    };
    return styles;
}

const ImageStyle* StyleOfKind(int kind) {
    // Linear search over the 17 entries, returning the first match; an unlisted kind, 1000 among
    // them, gives null.
    for (const ImageStyle& style : ImageStyles())
        if (style.kind == kind) return &style;
    return nullptr;
}

}  // namespace szt
