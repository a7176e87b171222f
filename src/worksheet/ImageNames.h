#pragma once
/// Names of the images a preparation job writes into the temporary image folder. The
/// templates of the path table (PinYinTempNo.png, HanZiTempNo.png, BiHuaTempNo.png) get
/// their "TempNo" replaced by a number string built from the item's index:
///
///   MainNo(3)          // "3"      HanZi3.png: the item's main image
///   TracingNo(3)       // "0003"   HanZi0003.png: its light-gray tracing copy
///   WordFirstNo(3)     // "30000"  first character or syllable of its example word
///   WordSecondNo(3)    // "31111"  second one
///   StrokeNo(3, 1)     // "30001"  its character after the first stroke
///
/// From index 1000 on "%d" and "%04d" give the same digits; lists that long share names.
#include <string>
#include <string_view>

#include "store/PathTable.h"

namespace szt {

inline constexpr std::string_view kTempNo = "TempNo";

std::string MainNo(int index);
std::string TracingNo(int index);
std::string WordFirstNo(int index);
std::string WordSecondNo(int index);
std::string StrokeNo(int index, int step);

/// `text` with every "TempNo" replaced by `number`.
std::string ReplaceTempNo(std::string_view text, std::string_view number);

/// The temporary image of a template entry (TempPinYinImage, TempHanZiImage,
/// TempStrokeImage) for a number string.
inline std::string TempImage(const PathTable& paths, PathId imageTemplate, std::string_view number) {
    return ReplaceTempNo(paths.Get(imageTemplate), number);
}

}  // namespace szt
