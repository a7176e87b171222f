#pragma once
/// The worksheet workspace (CHanZiTieDlg): lesson text 1001, document title 1042, annotated
/// list 1002 and marked items 1003, laid out on every resize; mouse releases go to the
/// core's workspace interaction.
#include <QTextEdit>
#include <QWidget>
#include <memory>

#include "app/DisplaySettings.h"
#include "platform/qt/QtTextBox.h"

namespace szt {

class WorkspaceWidget : public QWidget {
public:
    explicit WorkspaceWidget(QWidget* parent = nullptr);
    /// Colours and fonts of the four panes from the display settings.
    void ApplySettings(const DisplaySettings& settings);

    QtTextBox& Lesson() { return *lesson_; }
    QtTextBox& Title() { return *title_; }
    QtTextBox& Annotated() { return *annotated_; }
    QtTextBox& Marks() { return *marks_; }

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextEdit* MakePane(const char* name);
    std::unique_ptr<QtTextBox> lesson_, title_, annotated_, marks_;
};

}  // namespace szt
