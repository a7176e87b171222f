/*
 * The Qt widgets behind the caption bar and the status bar's text pane: the caption bar starts
 * hidden, and each Show sets its icon, its GBK text converted for Qt and its text colour before
 * showing itself; the status bar passes on only updates to the status text pane.
 */
#include "platform/qt/QtCaptionBar.h"

#include <QHBoxLayout>
#include <QStyle>

#include "platform/qt/QtText.h"

namespace szt {

QtCaptionBar::QtCaptionBar(QWidget* parent) : QWidget(parent), icon_(new QLabel(this)), text_(new QLabel(this)) {
    setObjectName(QStringLiteral("CaptionBar"));
    // A light strip, as a message bar is, so that the three kinds' colours read on it.
    setAutoFillBackground(true);
    QPalette strip = palette();
    strip.setColor(QPalette::Window, QColor(0xFF, 0xFB, 0xE6));
    setPalette(strip);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->addWidget(icon_);
    layout->addWidget(text_, 1);
    QFont f = text_->font();
    f.setBold(true);
    text_->setFont(f);
    hide();
}

void QtCaptionBar::Show(const std::string& gbk, CaptionIcon icon, Rgb color) {
    // Warning takes the critical icon, SystemWarning the warning icon, and every other kind the
    // information icon.
    QStyle::StandardPixmap pixmap = icon == CaptionIcon::Warning         ? QStyle::SP_MessageBoxCritical
                                    : icon == CaptionIcon::SystemWarning ? QStyle::SP_MessageBoxWarning
                                                                         : QStyle::SP_MessageBoxInformation;
    icon_->setPixmap(style()->standardIcon(pixmap).pixmap(16, 16));
    text_->setText(FromGbk(gbk));
    QPalette p = text_->palette();
    p.setColor(QPalette::WindowText, QColor(color.r, color.g, color.b));
    text_->setPalette(p);
    show();
    // repaint draws at once instead of waiting for the event loop.
    repaint();
}

void QtStatusBar::SetPaneText(int paneId, const std::string& gbk) {
    if (paneId == PaneIds::StatusText) textPane_->setText(FromGbk(gbk));
}

}  // namespace szt
