/*
 * Puts the dictionary dialog's web page in a top-level Qt window and adds one auto-raised tool
 * button for each entry of CMiniHtmlDlg::Buttons(). Each button is placed at the geometry the
 * dialog gives and sends its id back to CMiniHtmlDlg::OnButton. On every resize the dialog is
 * asked for the browser rectangle, and the view is moved there. Screen size and cursor position
 * for DictionaryWindow come from Qt.
 */
#include "gui/MiniHtmlWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace szt {

MiniHtmlWindow::MiniHtmlWindow(QWidget* parent) : QWidget(parent, Qt::Window), view_(new QWebEngineView(this)) {
    setWindowTitle(QString::fromUtf8(CMiniHtmlDlg::kCaption));
    resize(640, 480);
    // The host wraps the view and must exist before the dialog, which is built over a reference to
    // it.
    browser_ = std::make_unique<QtBrowserHost>(view_);
    dialog_ = std::make_unique<CMiniHtmlDlg>(*browser_);
    // Icons are handed out in the order Buttons() yields its entries: back, then reload, then
    // forward.
    const QStyle::StandardPixmap icons[] = {QStyle::SP_ArrowBack, QStyle::SP_BrowserReload, QStyle::SP_ArrowForward};
    int i = 0;
    for (const DialogButton& b : CMiniHtmlDlg::Buttons()) {
        auto* button = new QToolButton(this);
        button->setIcon(style()->standardIcon(icons[i++]));
        button->setGeometry(b.x, b.y, b.width, b.height);
        button->setToolTip(QString::fromUtf8(b.tooltip));
        button->setAutoRaise(true);
        // The id is captured by value, so each button's lambda keeps its own id after the loop
        // variable is gone.
        connect(button, &QToolButton::clicked, this, [this, id = b.id] { dialog_->OnButton(id); });
    }
}

void MiniHtmlWindow::ShowAt(const ScreenRect& place) {
    setGeometry(place.x, place.y, place.width, place.height);
    show();
    raise();
    activateWindow();
}

int MiniHtmlWindow::ScreenWidth() const {
    // A window that is not on any screen yet uses the primary screen; with no screen at all the
    // size falls back to 1920 by 1080.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 1920;
}

int MiniHtmlWindow::ScreenHeight() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 1080;
}

ScreenPoint MiniHtmlWindow::CursorPosition() const {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void MiniHtmlWindow::resizeEvent(QResizeEvent*) {
    // The dialog owns the layout rule; the window only applies the rectangle it returns for the
    // current size.
    const DialogRect r = CMiniHtmlDlg::BrowserRect(width(), height());
    view_->setGeometry(r.x, r.y, r.width, r.height);
}

}  // namespace szt
