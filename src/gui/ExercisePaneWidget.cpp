/*
 * Lays out and feeds the character exercise pane and the separate stroke pad. LayOutExercise sizes
 * the movie from the window, and the ink area lies over the movie. An event filter on every child
 * widget, including those the web views add later, turns keypad digits, Enter, F1 and Down into
 * ExerciseKey values for input_.onKey before the child sees them. The stroke pad only hides when
 * closed, and it reports the close through onPadClosed.
 */
#include "gui/ExercisePaneWidget.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QKeyEvent>

namespace szt {

ExerciseLayout LayOutExercise(int width, int height) {
    // The movie is a square as high as the window less the question page's 250 pixels.
    const int a = std::max(0, std::min(height - 250, width));
    return {QRect(0, 0, a, a), QRect(0, a, a, 250), QRect(a, 0, std::max(0, width - a), height)};
}

ExercisePaneWidget::ExercisePaneWidget(ExerciseInput& input, QWidget* parent) : QWidget(parent), input_(input) {
    setObjectName(QStringLiteral("CHanZiExerciseDlg"));
    setFocusPolicy(Qt::StrongFocus);
    movie_ = new QtMovieHost(this);
    movie_->setObjectName(QStringLiteral("1041"));
    auto* question = new QWebEngineView(this);
    question->setObjectName(QStringLiteral("1040"));
    question_ = std::make_unique<QtBrowserHost>(question);
    auto* palette = new QWebEngineView(this);
    palette->setObjectName(QStringLiteral("1008"));
    palette_ = std::make_unique<QtBrowserHost>(palette);
    ink_ = new StrokeInkArea(input_, false, this);
    ink_->setObjectName(QStringLiteral("ExerciseInk"));
    // This covers the children that exist now; childEvent covers later ones.
    for (QObject* child : children()) child->installEventFilter(this);
}

void ExercisePaneWidget::resizeEvent(QResizeEvent*) {
    const ExerciseLayout l = LayOutExercise(width(), height());
    movie_->setGeometry(l.movie);
    ink_->setGeometry(l.movie);
    // The ink area covers the movie exactly and is raised so strokes are drawn on top.
    ink_->raise();
    question_->View()->setGeometry(l.question);
    palette_->View()->setGeometry(l.palette);
}

void ExercisePaneWidget::childEvent(QChildEvent* event) {
    // The web views add their render widgets later; keys typed there count as well.
    if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
    QWidget::childEvent(event);
}

int KeypadDigit(int key, Qt::KeyboardModifiers modifiers) {
    if (!(modifiers & Qt::KeypadModifier)) return -1;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key - Qt::Key_0;
    static constexpr std::pair<int, int> kNumLockOff[] = {
        {Qt::Key_Insert, 0}, {Qt::Key_End, 1},  {Qt::Key_Down, 2},  {Qt::Key_PageDown, 3}, {Qt::Key_Left, 4},
        {Qt::Key_Clear, 5},  {Qt::Key_Right, 6}, {Qt::Key_Home, 7}, {Qt::Key_Up, 8},       {Qt::Key_PageUp, 9}};
    // Example: keypad End with Num Lock off gives 1. Keypad Down thus counts as 2, and only the
    // arrow-block Down reaches ExerciseKey::Down in Key.
    for (const auto& [k, digit] : kNumLockOff)
        if (key == k) return digit;
    return -1;
}

bool ExercisePaneWidget::Key(QKeyEvent* event) {
    // Without a handler every key is left to Qt.
    if (!input_.onKey) return false;
    ExerciseKey key;
    if (const int digit = KeypadDigit(event->key(), event->modifiers()); digit >= 0) key = ExerciseKey::Digit(digit);
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) key.kind = ExerciseKey::Enter;
    else if (event->key() == Qt::Key_F1) key.kind = ExerciseKey::F1;
    else if (event->key() == Qt::Key_Down) key.kind = ExerciseKey::Down;
    else return false;
    input_.onKey(key);
    // True means the key was taken; eventFilter then stops it from reaching the child.
    return true;
}

void ExercisePaneWidget::keyPressEvent(QKeyEvent* event) {
    if (!Key(event)) QWidget::keyPressEvent(event);
}

bool ExercisePaneWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && Key(static_cast<QKeyEvent*>(event))) return true;
    // Show and Enter on any watched child resync the ink area, and the event still passes on.
    if (event->type() == QEvent::Show || event->type() == QEvent::Enter) ink_->SyncHandwriting();
    return QWidget::eventFilter(watched, event);
}

StrokePadWindow::StrokePadWindow(ExerciseInput& input) : input_(input) {
    setObjectName(QStringLiteral("CHandWritingInputDlg"));
    setWindowTitle(QString::fromUtf8("笔画手写板"));
    setWindowFlag(Qt::Tool);
    resize(kWidth, kHeight);
    ink_ = new StrokeInkArea(input_, true, this);
    ink_->setObjectName(QStringLiteral("StrokePad"));
}

void StrokePadWindow::Show() {
    show();
    raise();
}

void StrokePadWindow::resizeEvent(QResizeEvent*) { ink_->setGeometry(rect()); }

void StrokePadWindow::closeEvent(QCloseEvent* event) {
    // Closing hides the pad for the next 手写, and ends drawing.
    event->ignore();
    // Ignoring the close keeps the window alive for the next use.
    hide();
    if (input_.onPadClosed) input_.onPadClosed();
}

}  // namespace szt
