/*
 * Holds the text in a member, so GetText returns nothing until the first SetText and then its
 * latest text.
 */
#pragma once
#include "platform/Clipboard.h"

namespace szt {

/// A process-local clipboard.
class HeadlessClipboard : public Clipboard {
public:
    bool SetText(const std::string& gbk) override {
        text_ = gbk;
        return true;
    }
    std::optional<std::string> GetText() const override { return text_; }

private:
    std::optional<std::string> text_;
};

}  // namespace szt
