#pragma once
/// Notices inside the main window: a small translucent toast at the window's bottom edge,
/// centred, that lets clicks through. It stands in for the desktop subtitle window where no
/// compositor makes that window's background transparent.
#include <QColor>
#include <QWidget>

#include "platform/NoticeViews.h"

namespace szt {

class QtNoticeToast : public QWidget, public SubtitleWindow {
public:
    /// The toast lives inside `window` and follows its size.
    explicit QtNoticeToast(QWidget* window);

    // SubtitleWindow
    void Show() override {}
    void SetTextColor(Rgb color) override { color_ = QColor(color.r, color.g, color.b); }
    /// An empty text hides the toast; the size is the subtitle's and is not used here.
    void ShowText(const std::string& gbk, int size) override;

    const QString& Text() const { return text_; }
    QColor TextColor() const { return color_; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    QString text_;
    QColor color_{0, 205, 0};
};

}  // namespace szt
