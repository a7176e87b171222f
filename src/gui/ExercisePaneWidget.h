#pragma once
/// The character exercise window (CHanZiExerciseDlg, PaneMode 9): the movie of the character
/// being rebuilt top left, the question page below it, the palette page on the right, laid
/// out from the window's height on every resize. Strokes can be drawn over the movie while
/// 手写 is on; keys go to the core before any control sees them.
#include <QWebEngineView>
#include <QWidget>
#include <memory>

#include "gui/StrokeInkArea.h"
#include "platform/ExerciseViews.h"
#include "platform/qt/QtBrowserHost.h"
#include "platform/qt/QtMovieHost.h"

namespace szt {

/// Where the three views sit in a window of `width` × `height`.
struct ExerciseLayout {
    QRect movie, question, palette;
};
ExerciseLayout LayOutExercise(int width, int height);

/// The digit of a numeric-keypad key, or -1. With Num Lock off the keypad sends Home, Up,
/// PageUp … Insert instead of its digits; they count as the digits, so stroke codes can be
/// typed whatever the Num Lock state.
int KeypadDigit(int key, Qt::KeyboardModifiers modifiers);

class ExercisePaneWidget : public QWidget {
public:
    /// `input` is where keys and strokes go; it must outlive this widget.
    ExercisePaneWidget(ExerciseInput& input, QWidget* parent = nullptr);

    QtMovieHost& Movie() { return *movie_; }
    QtBrowserHost& Question() { return *question_; }
    QtBrowserHost& Palette() { return *palette_; }
    StrokeInkArea& Ink() { return *ink_; }

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Key(QKeyEvent* event);

    ExerciseInput& input_;
    QtMovieHost* movie_ = nullptr;
    StrokeInkArea* ink_ = nullptr;
    std::unique_ptr<QtBrowserHost> question_;
    std::unique_ptr<QtBrowserHost> palette_;
};

/// The stroke pad (CHandWritingInputDlg, 笔画手写板): a window to draw strokes on; closing
/// it turns handwriting off. Made hidden, then only shown or hidden.
class StrokePadWindow : public QWidget, public DialogWindow {
public:
    static constexpr int kWidth = 320, kHeight = 320;
    explicit StrokePadWindow(ExerciseInput& input);
    void Show() override;
    void Hide() override { hide(); }
    bool IsShown() const override { return isVisible(); }
    StrokeInkArea& Ink() { return *ink_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent*) override;

private:
    ExerciseInput& input_;
    StrokeInkArea* ink_ = nullptr;
};

}  // namespace szt
