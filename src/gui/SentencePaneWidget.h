#pragma once
/// The sentence text pane (CSentenceExerciseDlg, PaneMode 7): one text box for the user's
/// text, 20 pixels in from the sides and 10 from the top and bottom. A left-button release
/// in it tells the core, which looks at the selection.
#include <QTextEdit>
#include <QWidget>
#include <memory>

#include "platform/ExerciseViews.h"
#include "platform/qt/QtTextBox.h"

namespace szt {

class SentencePaneWidget : public QWidget {
public:
    SentencePaneWidget(ExerciseInput& input, QWidget* parent = nullptr);
    QtTextBox& Text() { return *text_; }
    QTextEdit* Edit() const { return text_->Edit(); }

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ExerciseInput& input_;
    std::unique_ptr<QtTextBox> text_;
};

}  // namespace szt
