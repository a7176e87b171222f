#pragma once
/// The system clipboard, plain text converted at the boundary.
#include "platform/Clipboard.h"

namespace szt {

class QtClipboard : public Clipboard {
public:
    bool SetText(const std::string& gbk) override;
    std::optional<std::string> GetText() const override;
    size_t LostInLastRead() const override { return lost_; }

private:
    mutable size_t lost_ = 0;
};

}  // namespace szt
