#pragma once
/// The caption bar: a message strip under the ribbon with an icon and a coloured text.
#include <QLabel>
#include <QWidget>

#include "platform/NoticeViews.h"

namespace szt {

class QtCaptionBar : public QWidget, public CaptionBar {
public:
    explicit QtCaptionBar(QWidget* parent = nullptr);
    void Show(const std::string& gbk, CaptionIcon icon, Rgb color) override;
    void Hide() override { hide(); }

    QString Text() const { return text_->text(); }

private:
    QLabel* icon_;
    QLabel* text_;
};

/// The status bar's text pane (32845).
class QtStatusBar : public StatusBar {
public:
    explicit QtStatusBar(QLabel* textPane) : textPane_(textPane) {}
    void SetPaneText(int paneId, const std::string& gbk) override;

private:
    QLabel* textPane_;
};

}  // namespace szt
