#pragma once
/// GBK ↔ QString at the Qt boundary, and GBK byte positions ↔ QString positions.
#include <QString>
#include <algorithm>
#include <string>
#include <string_view>

#include "text/Encoding.h"

namespace szt {

inline QString FromGbk(std::string_view gbk) { return QString::fromStdString(GbkToUtf8(gbk)); }
inline std::string ToGbk(const QString& text) { return Utf8ToGbk(text.toStdString()); }

/// The QString position of GBK byte `bytePosition` of `gbk` (clamped to its length).
inline int QtPositionOf(std::string_view gbk, size_t bytePosition) {
    return static_cast<int>(FromGbk(gbk.substr(0, std::min(bytePosition, gbk.size()))).size());
}

}  // namespace szt
