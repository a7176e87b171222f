/*
 * Maps a numeric image kind to the PathId of the image database for that kind, by a linear search
 * over a fixed table of eighteen pairs.
 */
#include "store/ImageKind.h"

#include <array>
#include <utility>

namespace szt {

std::optional<PathId> ImageStoreOfKind(int kind) {
    static constexpr std::array<std::pair<int, PathId>, 18> kKinds{{
        {1, PathId::PinYinPng},
        {2, PathId::HanZiWeakGrayPng},
        {3, PathId::HanZiWeakBlackPng},
        {4, PathId::HanZiGreenPng},
        {5, PathId::HanZiRedPng},
        {6, PathId::PinYinBlackShowPng},
        {11, PathId::HZOnePartFormGreenPng},
        {12, PathId::HZEryPartFormPng},
        {13, PathId::HZOnePartOneBlackPng},
        {21, PathId::BookHanZiPartPng},
        {30, PathId::BookHanZiBlackHaveGrid},
        {100, PathId::HZWeakBlackNoGridPng},
        {101, PathId::HZGreenNoGridPng},
        {102, PathId::HZBlueNoGridPng},
        {103, PathId::HZBlackBoldNoGridPng},
        {200, PathId::BookWeakBlackHanZiPng},
        {201, PathId::BookWeakGrayHanZiPng},
        {1000, PathId::StrokeMovieStore},
    }};
    // Kinds are sparse (1–6, 11–13, 21, 30, 100–103, 200–201, 1000), so any other number, 0
    // included, yields none.
    for (const auto& [k, id] : kKinds)
        if (k == kind) return id;
    return std::nullopt;
}

}  // namespace szt
