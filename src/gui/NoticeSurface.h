#pragma once
/// Where the notices of the core appear. With a compositor the desktop subtitle window
/// shows them over the desktop, as designed; without one that window would be an opaque
/// strip across the work, so a toast inside the main window shows them instead. Either
/// way the status bar keeps the last notice's text.
#include <QLabel>

#include "platform/NoticeViews.h"
#include "platform/qt/QtNoticeToast.h"
#include "platform/qt/QtSubtitleWindow.h"

namespace szt {

class NoticeSurface : public SubtitleWindow {
public:
    NoticeSurface(QtSubtitleWindow& subtitle, QtNoticeToast& toast, QLabel& statusNotice, bool composited)
        : subtitle_(subtitle), toast_(toast), status_(statusNotice), composited_(composited) {}

    void Show() override;
    void SetTextColor(Rgb color) override;
    void ShowText(const std::string& gbk, int size) override;
    // The user asked for the subtitle window itself, compositor or not.
    void SetSubtitlesShown(bool shown) override { subtitle_.SetSubtitlesShown(shown); }
    void SetSubtitleColor(Rgb color) override { subtitle_.SetSubtitleColor(color); }
    void SetSubtitleFont(const std::string& familyGbk, int pixelSize, bool bold) override {
        subtitle_.SetSubtitleFont(familyGbk, pixelSize, bold);
    }
    void ShowSubtitle(const std::string& gbk, int highlightPercent) override {
        subtitle_.ShowSubtitle(gbk, highlightPercent);
    }

    bool Composited() const { return composited_; }
    /// The notice on show, wherever it is.
    QString Text() const { return composited_ ? subtitle_.Text() : toast_.Text(); }

private:
    QtSubtitleWindow& subtitle_;
    QtNoticeToast& toast_;
    QLabel& status_;
    bool composited_;
};

}  // namespace szt
