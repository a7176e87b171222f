#pragma once
/// The voice pane (CHanZiVoiceDlg): the dictation box filling the pane, and the two boxes of
/// a dialogue, hidden until a dialogue runs.
#include <QTextEdit>
#include <QWidget>
#include <memory>

#include "platform/qt/QtReadingView.h"
#include "platform/qt/QtTextBox.h"

namespace szt {

class VoicePaneWidget : public QWidget {
public:
    explicit VoicePaneWidget(QWidget* parent = nullptr);

    QtReadingView* Dictation() const { return dictation_; }
    QtTextBox& DictationBox() { return *dictationBox_; }
    QtTextBox& ChoicesBox() { return *choicesBox_; }
    QtTextBox& AsideBox() { return *asideBox_; }
    /// Shows the dialogue's two boxes beside the dictation box (or hides them).
    void ShowDialogueBoxes(bool shown);

private:
    QtReadingView* dictation_;
    QTextEdit* choices_;
    QTextEdit* aside_;
    std::unique_ptr<QtTextBox> dictationBox_, choicesBox_, asideBox_;
};

}  // namespace szt
