#pragma once
/// Colours and icons of the notice kinds: 1 warns in red, 2 is orange, any other is green.
#include "platform/NoticeViews.h"

namespace szt {

inline constexpr int kNoticeTextSize = 60;

inline Rgb SubtitleColorOfKind(int kind) {
    if (kind == 1) return {255, 0, 0};
    if (kind == 2) return {255, 153, 18};
    return {0, 205, 0};
}

inline Rgb CaptionColorOfKind(int kind) {
    if (kind == 1) return {255, 0, 0};
    if (kind == 2) return {255, 153, 18};
    return {0, 119, 0};
}

inline CaptionIcon CaptionIconOfKind(int kind) {
    if (kind == 1) return CaptionIcon::Warning;
    if (kind == 2) return CaptionIcon::SystemWarning;
    return CaptionIcon::Information;
}

}  // namespace szt
