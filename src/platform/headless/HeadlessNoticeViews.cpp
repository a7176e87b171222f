#include "platform/headless/HeadlessNoticeViews.h"

#include "text/Encoding.h"

namespace szt {

void HeadlessSubtitleWindow::ShowText(const std::string& gbk, int size) {
    text_ = gbk;
    size_ = size;
    // A notice posted again while it is still on show (progress polled every tick) is
    // written once; after the window has been emptied it is written again.
    if (echo_ && !gbk.empty() && gbk != echoed_) *echo_ << GbkToUtf8(gbk) << '\n' << std::flush;
    echoed_ = gbk;
}

void HeadlessCaptionBar::Show(const std::string& gbk, CaptionIcon icon, Rgb color) {
    visible_ = true;
    text_ = gbk;
    icon_ = icon;
    color_ = color;
    if (echo_ && !gbk.empty()) *echo_ << GbkToUtf8(gbk) << '\n' << std::flush;
}

}  // namespace szt
