/*
 * Builds the voice pane from a reading view used for dictation and two read-only edits used for a
 * dialogue. The three sit side by side with stretch factors 3, 2 and 1, and each is wrapped in a
 * QtTextBox for the core. The choices box shows itself whenever its text becomes non-empty and
 * hides when it empties. As it appears, it copies the dictation log's font and colours.
 */
#include "gui/VoicePaneWidget.h"

#include <QHBoxLayout>
#include <QTextFrame>
#include <QPalette>

namespace szt {

VoicePaneWidget::VoicePaneWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CHanZiVoiceDlg"));
    dictation_ = new QtReadingView(this);
    dictation_->setObjectName(QStringLiteral("DictationBox"));
    // The text starts a little right of the box's edge.
    QTextFrameFormat f = dictation_->document()->rootFrame()->frameFormat();
    f.setLeftMargin(20);
    dictation_->document()->rootFrame()->setFrameFormat(f);
    choices_ = new QTextEdit(this);
    choices_->setObjectName(QStringLiteral("DialogueChoices"));
    aside_ = new QTextEdit(this);
    aside_->setObjectName(QStringLiteral("DialogueAside"));
    // Hidden widgets take no room in a QHBoxLayout, so the dictation box fills the pane until a
    // dialogue box is shown.
    for (QTextEdit* e : {choices_, aside_}) {
        e->setReadOnly(true);
        e->hide();
    }
    // The learner's choices show while a dialogue lists them.
    connect(choices_, &QTextEdit::textChanged, this, [this] { ShowDialogueBoxes(!choices_->document()->isEmpty()); });
    dictationBox_ = std::make_unique<QtTextBox>(dictation_);
    choicesBox_ = std::make_unique<QtTextBox>(choices_);
    asideBox_ = std::make_unique<QtTextBox>(aside_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(dictation_, 3);
    layout->addWidget(choices_, 2);
    layout->addWidget(aside_, 1);
    // Focus given to the pane goes to the dictation box.
    setFocusProxy(dictation_);
}

void VoicePaneWidget::ShowDialogueBoxes(bool shown) {
    if (shown) {
        // The choices read like the log beside them: its face, size and colours.
        const QTextCharFormat log = dictation_->currentCharFormat();
        choices_->document()->setDefaultFont(log.font());
        QPalette p = choices_->palette();
        p.setColor(QPalette::Base, dictation_->palette().color(QPalette::Base));
        // When the log's format has no brush of its own, the choices box keeps its own text
        // colour.
        if (log.foreground().style() != Qt::NoBrush) p.setColor(QPalette::Text, log.foreground().color());
        choices_->setPalette(p);
    }
    choices_->setVisible(shown);
}

}  // namespace szt
