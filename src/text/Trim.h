#pragma once
#include <string>
#include <string_view>

namespace szt {

/// Removes surrounding white space (space, tab, CR, LF, VT, FF). GBK trail bytes are never
/// below 0x40, so trimming bytes is safe on GBK text.
std::string Trim(std::string_view s);

}  // namespace szt
