#pragma once
/// The stroke demonstration window (演示): a modeless window whose movie host fills it. The
/// core shows and hides it; it is made hidden at start, 400 × 400 at the centre of the screen,
/// and lives as long as the main window.
#include <QWidget>

#include "platform/DialogWindow.h"
#include "platform/qt/QtMovieHost.h"

namespace szt {

class StrokeDemoWindow : public QWidget, public DialogWindow {
public:
    explicit StrokeDemoWindow(QWidget* parent = nullptr);

    QtMovieHost& Movie() { return *movie_; }

    void Show() override;
    void Hide() override { hide(); }
    bool IsShown() const override { return isVisible(); }

private:
    QtMovieHost* movie_;
};

}  // namespace szt
