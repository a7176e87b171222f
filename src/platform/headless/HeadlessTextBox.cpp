#include "platform/headless/HeadlessTextBox.h"

#include <algorithm>

namespace szt {

void HeadlessTextBox::SetText(const std::string& gbk) {
    text_ = gbk;
    caret_ = std::min(caret_, text_.size());
    marks_.clear();
    if (onChanged_) onChanged_();
}

void HeadlessTextBox::InsertAtCaret(const std::string& gbk) {
    caret_ = std::min(caret_, text_.size());
    text_.insert(caret_, gbk);
    caret_ += gbk.size();
    if (onChanged_) onChanged_();
}

size_t HeadlessTextBox::LineCount() const {
    // A rich-text box always has one line, and a final line break opens another.
    return 1 + static_cast<size_t>(std::count(text_.begin(), text_.end(), '\n'));
}

}  // namespace szt
