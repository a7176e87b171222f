#pragma once
/// Plain-text clipboard; text crosses as GBK.
#include <cstddef>
#include <optional>
#include <string>

#include "text/Encoding.h"

namespace szt {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool SetText(const std::string& gbk) = 0;
    /// None when the clipboard holds no text or cannot be read.
    virtual std::optional<std::string> GetText() const = 0;
    /// The characters the last GetText could not keep in GBK (each is 〓 in its text).
    virtual Replacements LostInLastRead() const { return {}; }
};

}  // namespace szt
