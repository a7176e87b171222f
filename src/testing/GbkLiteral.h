#pragma once
/// Test helper: gbk("春天") turns a UTF-8 literal into the GBK bytes the program holds.
#include <string>
#include <string_view>

#include "text/Encoding.h"

namespace szt {
inline std::string gbk(std::string_view utf8) { return Utf8ToGbk(utf8); }
}  // namespace szt
