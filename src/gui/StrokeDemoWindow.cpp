/*
 * Builds a Qt tool window whose movie host fills it with zero margins. The window is sized from
 * CShowHanZiStrokeDlg's constants and centred on the primary screen. Show also raises the window
 * above others.
 */
#include "gui/StrokeDemoWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "study/CShowHanZiStrokeDlg.h"

namespace szt {

StrokeDemoWindow::StrokeDemoWindow(QWidget* parent) : QWidget(parent, Qt::Tool), movie_(new QtMovieHost(this)) {
    setObjectName(QStringLiteral("CShowHanZiStrokeDlg"));
    setWindowTitle(QString::fromUtf8(CShowHanZiStrokeDlg::kCaption));
    movie_->setObjectName(QStringLiteral("StrokeDemoMovie"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(movie_);
    resize(CShowHanZiStrokeDlg::kWidth, CShowHanZiStrokeDlg::kHeight);
    // Without a primary screen, the window keeps its default position.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.width() / 2 - CShowHanZiStrokeDlg::kWidth / 2, area.height() / 2 - CShowHanZiStrokeDlg::kHeight / 2);
    }
}

void StrokeDemoWindow::Show() {
    show();
    raise();
}

}  // namespace szt
