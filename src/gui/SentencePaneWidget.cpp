/*
 * Builds a plain-text edit box with a 16-point font and keeps it inset from the pane's edges on
 * every resize. The pane filters the edit's viewport so that each left-button release calls the
 * core's onSentenceRelease, if one is set. The event is never consumed, so the edit still handles
 * it.
 */
#include "gui/SentencePaneWidget.h"

#include <QMouseEvent>

namespace szt {

SentencePaneWidget::SentencePaneWidget(ExerciseInput& input, QWidget* parent) : QWidget(parent), input_(input) {
    setObjectName(QStringLiteral("CSentenceExerciseDlg"));
    auto* edit = new QTextEdit(this);
    edit->setObjectName(QStringLiteral("1025"));
    edit->setAcceptRichText(false);
    QFont f = edit->font();
    f.setPointSize(16);
    edit->setFont(f);
    text_ = std::make_unique<QtTextBox>(edit);
    // The filter is on the viewport, not on the edit, because a QTextEdit receives its mouse
    // events through its viewport.
    edit->viewport()->installEventFilter(this);
    resize(500, 500);
}

void SentencePaneWidget::resizeEvent(QResizeEvent*) { Edit()->setGeometry(20, 10, width() - 40, height() - 20); }

bool SentencePaneWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        input_.onSentenceRelease)
        input_.onSentenceRelease();
    return QWidget::eventFilter(watched, event);
}

}  // namespace szt
