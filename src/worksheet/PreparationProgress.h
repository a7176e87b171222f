#pragma once
/// The progress notice of the preparation jobs: "正在准备数据：N%", kind 3, one second,
/// once per item; 98 and more show as 100.
#include "app/CKadoHanZiApp.h"

namespace szt {

/// Percent of item `i` of `count` in a one-pass job.
inline int OnePassPercent(size_t i, size_t count) { return count ? static_cast<int>(i * 100 / count) : 0; }
/// Percent of item `i` of `count` in pass `pass` (0, 1, 2) of a three-pass job.
inline int ThreePassPercent(int pass, size_t i, size_t count) {
    return count ? static_cast<int>((static_cast<size_t>(pass) * count + i) * 100 / (3 * count)) : 0;
}

void PostPreparationProgress(CKadoHanZiApp& app, int percent);

}  // namespace szt
