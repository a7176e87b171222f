#pragma once
/// The system clipboard, plain text converted at the boundary.
#include "platform/Clipboard.h"

namespace szt {

class QtClipboard : public Clipboard {
public:
    bool SetText(const std::string& gbk) override;
    std::optional<std::string> GetText() const override;
    Replacements LostInLastRead() const override { return lost_; }

private:
    mutable Replacements lost_;
};

}  // namespace szt
