#pragma once
/// The worksheet workspace (CHanZiTieDlg): lesson text 1001 (课文), document title 1042, the
/// annotated list 1002 (注音) and a third pane holding the marked items 1003 (标记) and the
/// preview of the last export (预览). The annotated list shows as characters with their
/// readings; its text box, which the core reads and writes, is shown for hand edits on
/// request. Clicking an unsettled item opens the reading picker. Mouse releases in 1001 and
/// 1003 go to the core's workspace interaction.
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/DisplaySettings.h"
#include "gui/AnnotatedListView.h"
#include "gui/ExportPreview.h"
#include "gui/ReadingPicker.h"
#include "platform/qt/QtTextBox.h"
#include "worksheet/ReadingSettling.h"

namespace szt {

class WorkspaceWidget : public QWidget {
public:
    WorkspaceWidget(ShellServices& shell, FileManager& fileManager, QWidget* parent = nullptr);
    /// Colours and fonts of the text panes: the given colours (0x00BBGGRR) or, without them,
    /// the palette's.
    void ApplySettings(const DisplaySettings& settings, bool ownColors);

    QtTextBox& Lesson() { return *lesson_; }
    QtTextBox& Title() { return *title_; }
    QtTextBox& Annotated() { return *annotated_; }
    QtTextBox& Marks() { return *marks_; }
    ReadingSettler& Settler() { return settler_; }
    AnnotatedListView& AnnotatedView() { return *view_; }
    ReadingPicker& Picker() { return *picker_; }
    ExportPreview& Preview() { return *preview_; }

    /// Opens the picker on an entry; false when it is settled or does not exist.
    bool OpenPicker(size_t entry);
    /// Whether the preview of an export is the pane on show.
    bool PreviewShown() const;

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextEdit* MakePane(const char* name, QWidget* parent);
    QLabel* MakeHeading(const QString& text);
    void Layout();
    void OnListChanged();
    void PlacePicker(size_t entry);
    void PickedReading(size_t entry, const std::string& reading);

    std::unique_ptr<QtTextBox> lesson_, title_, annotated_, marks_;
    ReadingSettler settler_;
    QLabel* lessonHeading_;
    QLabel* annotatedHeading_;
    QToolButton* settleButton_;
    QToolButton* editButton_;
    QStackedWidget* annotatedStack_;
    QScrollArea* viewScroll_;
    AnnotatedListView* view_;
    QTabWidget* third_;
    ExportPreview* preview_;
    ReadingPicker* picker_;
};

}  // namespace szt
