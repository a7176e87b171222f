/*
 * Builds the worksheet workspace and keeps its panes in step. It holds the lesson and title boxes,
 * a stack that switches the annotated list between a drawn view and its raw text, and a tab pane
 * of marks and export preview, all placed by hand in Layout. The settler reads the annotated text
 * box; each change to that text reloads the view, recounts unsettled entries and hides the picker
 * if its entry lost its choice. The reading picker is opened from the settle button, an entry
 * click or after a pick. Opening it first leaves edit mode and the preview, then places it beside
 * the entry. Left-button releases in the lesson and marks viewports are passed to the core.
 */
#include "gui/WorkspaceWidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollBar>

#include "platform/NoticeViews.h"
#include "platform/qt/QtText.h"
#include "shell/WorkspaceMouse.h"

namespace szt {
namespace {

// Heights in pixels: the bold heading labels are kHeading tall, the title box kTitleHeight, so the
// annotated list starts 86 pixels down.
constexpr int kHeading = 26;
constexpr int kTitleHeight = 60;

// Turns a colour setting into an opaque QColor through its r, g and b parts.
QColor QColorOfRef(unsigned c) {
    const Rgb rgb = FromColorRef(c);
    return QColor(rgb.r, rgb.g, rgb.b);
}

}  // namespace

// settler_ is built from *annotated_, so annotated_ must be declared, and so constructed, before
// settler_. The annotated and marks panes start with no parent and are reparented below into the
// stack and the tab widget.
WorkspaceWidget::WorkspaceWidget(ShellServices& shell, FileManager& fileManager, QWidget* parent)
    : QWidget(parent),
      lesson_(std::make_unique<QtTextBox>(MakePane("1001", this))),
      title_(std::make_unique<QtTextBox>(MakePane("1042", this))),
      annotated_(std::make_unique<QtTextBox>(MakePane("1002", nullptr))),
      marks_(std::make_unique<QtTextBox>(MakePane("1003", nullptr))),
      settler_(*annotated_, FirstReadings) {
    setObjectName(QStringLiteral("CHanZiTieDlg"));
    title_->Edit()->setPlaceholderText(QStringLiteral("文档标题"));
    title_->Edit()->setToolTip(QStringLiteral("文档标题：导出的PDF以它命名"));
    lessonHeading_ = MakeHeading(QStringLiteral("课文"));

    // 注音: the list drawn as characters with readings, or its text for hand edits.
    annotatedHeading_ = MakeHeading(QStringLiteral("注音"));
    // A layout on the heading label itself; the stretch pushes both buttons to the label's right
    // end.
    auto* headingRow = new QHBoxLayout(annotatedHeading_);
    headingRow->setContentsMargins(0, 0, 2, 0);
    headingRow->addStretch(1);
    settleButton_ = new QToolButton(annotatedHeading_);
    settleButton_->setObjectName(QStringLiteral("SettleReadings"));
    settleButton_->setAutoRaise(true);
    settleButton_->setToolTip(QStringLiteral("逐个确定多音字的读音"));
    // Opens the picker on the first unsettled entry; does nothing when every entry is settled.
    connect(settleButton_, &QToolButton::clicked, this, [this] {
        if (auto first = settler_.FirstUnsettled()) OpenPicker(*first);
    });
    headingRow->addWidget(settleButton_);
    editButton_ = new QToolButton(annotatedHeading_);
    editButton_->setObjectName(QStringLiteral("EditAnnotatedText"));
    editButton_->setText(QStringLiteral("编辑"));
    editButton_->setCheckable(true);
    editButton_->setAutoRaise(true);
    editButton_->setToolTip(QStringLiteral("直接编辑注音列表的文字"));
    headingRow->addWidget(editButton_);

    // Index 0 is the scrolled list view and index 1 the text edit; the edit toggle below relies on
    // this order.
    annotatedStack_ = new QStackedWidget(this);
    viewScroll_ = new QScrollArea(annotatedStack_);
    viewScroll_->setWidgetResizable(true);
    viewScroll_->setFrameShape(QFrame::StyledPanel);
    view_ = new AnnotatedListView(settler_, viewScroll_);
    viewScroll_->setWidget(view_);
    annotatedStack_->addWidget(viewScroll_);
    annotated_->Edit()->setParent(annotatedStack_);
    annotatedStack_->addWidget(annotated_->Edit());
    connect(editButton_, &QToolButton::toggled, this, [this](bool on) {
        // The picker is placed against an entry of the drawn view, so it is hidden whenever the
        // stack changes page.
        picker_->hide();
        annotatedStack_->setCurrentIndex(on ? 1 : 0);
    });

    // The third pane: 标记 and 预览.
    third_ = new QTabWidget(this);
    third_->setObjectName(QStringLiteral("WorkspaceThirdPane"));
    marks_->Edit()->setParent(third_);
    third_->addTab(marks_->Edit(), QStringLiteral("标记"));
    preview_ = new ExportPreview(shell, fileManager, third_);
    third_->addTab(preview_, QStringLiteral("预览"));
    // Changing tab changes the width of the third pane, so everything is placed again.
    connect(third_, &QTabWidget::currentChanged, this, [this](int) { Layout(); });
    // When the preview reports it is shown, its tab becomes current, which through currentChanged
    // also runs Layout.
    preview_->OnShown([this] { third_->setCurrentWidget(preview_); });

    picker_ = new ReadingPicker(this);
    picker_->OnPicked([this](size_t entry, const std::string& reading) { PickedReading(entry, reading); });
    picker_->OnNext([this](size_t entry) {
        if (auto next = settler_.NextUnsettled(entry)) OpenPicker(*next);
    });
    picker_->OnAcceptAll([this] {
        settler_.SettleAll();
        picker_->hide();
    });
    // Closing the picker clears the entry highlighted in the view.
    picker_->OnClosed([this] { view_->SetCurrent(std::nullopt); });
    view_->OnEntryClicked([this](size_t entry) {
        // An entry with no choice (settled or out of range) closes any open picker.
        if (!OpenPicker(entry)) picker_->hide();
    });

    connect(annotated_->Edit(), &QTextEdit::textChanged, this, [this] { OnListChanged(); });
    // Mouse events of a QTextEdit arrive at its viewport, so the filter watches the viewports
    // rather than the edits.
    lesson_->Edit()->viewport()->installEventFilter(this);
    marks_->Edit()->viewport()->installEventFilter(this);
    // Starts with default fonts and the palette's colours, then syncs the view and settle button
    // with the initial list text.
    ApplySettings(DisplaySettings::Defaults(), false);
    OnListChanged();
}

QTextEdit* WorkspaceWidget::MakePane(const char* name, QWidget* parent) {
    auto* edit = new QTextEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QLabel* WorkspaceWidget::MakeHeading(const QString& text) {
    auto* label = new QLabel(QStringLiteral(" ") + text, this);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

void WorkspaceWidget::ApplySettings(const DisplaySettings& s, bool ownColors) {
    // Font size in points: the setting times 16 twips.
    const qreal points = s.fontSize * 16 / 20.0;
    // Each pane starts from the workspace palette; own colours replace base and text, and a fixed
    // colour replaces text again, so the title stays orange either way.
    auto style = [&](QTextEdit* edit, const QString& family, std::optional<QColor> color) {
        QFont f(family);
        f.setPointSizeF(points);
        f.setBold(true);
        edit->setFont(f);
        QPalette p = palette();
        if (ownColors) {
            p.setColor(QPalette::Base, QColorOfRef(s.backColor));
            p.setColor(QPalette::Text, QColorOfRef(s.textColor));
        }
        if (color) p.setColor(QPalette::Text, *color);
        edit->setPalette(p);
    };
    style(lesson_->Edit(), FromGbk(s.fontFace), std::nullopt);
    style(annotated_->Edit(), QStringLiteral("汉语拼音"), std::nullopt);
    style(marks_->Edit(), QStringLiteral("汉语拼音"), std::nullopt);
    style(title_->Edit(), QStringLiteral("汉语拼音"), QColor(255, 153, 18));
    // The list view gets the same colours but keeps its own font.
    QPalette list = palette();
    if (ownColors) {
        list.setColor(QPalette::Base, QColorOfRef(s.backColor));
        list.setColor(QPalette::Text, QColorOfRef(s.textColor));
    }
    view_->setPalette(list);
}

bool WorkspaceWidget::PreviewShown() const { return third_->currentWidget() == preview_; }

void WorkspaceWidget::resizeEvent(QResizeEvent*) { Layout(); }

// Three columns: lesson up to 3/5 of the width, list to 4/5, third pane to the edge; the title
// spans the two right columns. For 1000x700: lesson at x 10, width 590; title 600..1000, 60 high;
// list at x 600, 200 wide from y 86; third pane at x 800, 200 wide from y 62, or at x 600, 400
// wide while the preview shows.
void WorkspaceWidget::Layout() {
    const int w = width(), h = height();
    const int right = 3 * w / 5;
    lessonHeading_->setGeometry(10, 0, right - 10, kHeading);
    lesson_->Edit()->setGeometry(10, kHeading, right - 10, h - kHeading);
    title_->Edit()->setGeometry(right, 0, w - right, kTitleHeight);
    const int top = kTitleHeight + kHeading;
    // The preview needs the room of both columns; the list comes back with the 标记 tab.
    const bool preview = PreviewShown();
    annotatedHeading_->setVisible(!preview);
    annotatedStack_->setVisible(!preview);
    annotatedHeading_->setGeometry(right, kTitleHeight, w / 5, kHeading);
    annotatedStack_->setGeometry(right, top, w / 5, h - top);
    const int thirdLeft = preview ? right : 4 * w / 5;
    third_->setGeometry(thirdLeft, kTitleHeight + 2, w - thirdLeft, h - kTitleHeight - 2);
}

void WorkspaceWidget::OnListChanged() {
    view_->Reload();
    const size_t open = settler_.UnsettledCount();
    // Three open entries show as 确定读音(3); at zero the button is blank and hidden.
    settleButton_->setText(open ? QStringLiteral("确定读音(%1)").arg(open) : QString());
    settleButton_->setVisible(open > 0);
    // An edit may settle or remove the picker's entry, so it closes when its entry no longer has a
    // choice.
    if (picker_->isVisible() && !settler_.ChoiceAt(picker_->Entry())) picker_->hide();
}

bool WorkspaceWidget::OpenPicker(size_t entry) {
    std::optional<ReadingChoice> choice = settler_.ChoiceAt(entry);
    if (!choice) return false;
    // Unchecking fires toggled, which shows the list page and hides the picker before it is shown
    // again below.
    if (editButton_->isChecked()) editButton_->setChecked(false);
    // Switching tab runs Layout at once, which shows the list again before PlacePicker reads its
    // position.
    if (PreviewShown()) third_->setCurrentIndex(0);
    picker_->Show(*choice);
    view_->SetCurrent(entry);
    PlacePicker(entry);
    return true;
}

void WorkspaceWidget::PlacePicker(size_t entry) {
    const QRect cell = view_->EntryRect(entry);
    // Scrolls the entry into view first, so its mapped position lies within the visible list.
    viewScroll_->ensureVisible(cell.center().x(), cell.center().y(), 10, cell.height() + 10);
    // Beside the list, over the lesson text, level with the item: the list stays readable.
    const QPoint at = view_->mapTo(this, cell.topLeft());
    // At least 320 pixels wide. It goes 8 pixels left of the list, never past the left edge,
    // vertically centred on the entry's top and kept inside the widget: with the list at x 600 it
    // sits at x 272, and an entry 50 pixels down with a picker 200 high puts it at y 0.
    const QSize size = picker_->sizeHint().expandedTo(QSize(320, 0));
    int x = annotatedStack_->x() - size.width() - 8;
    if (x < 0) x = 0;
    int y = std::clamp(at.y() - size.height() / 2, 0, std::max(0, height() - size.height()));
    picker_->setGeometry(x, y, size.width(), size.height());
}

void WorkspaceWidget::PickedReading(size_t entry, const std::string& reading) {
    // A reading the settler refuses leaves the picker open on the same entry.
    if (!settler_.Settle(entry, reading)) return;
    // On to the next item still to settle, as a teacher works down the list.
    if (auto next = settler_.NextUnsettled(entry)) OpenPicker(*next);
    else picker_->hide();
}

// Only left-button releases are acted on. The event still goes on to the base filter, so the text
// edits handle the release as usual.
bool WorkspaceWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lesson_->Edit()->viewport()) {
            // When the core reports a change to the marks, the marks box scrolls to its end.
            if (OnLessonTextMouseUp(lesson_->SelectedText(), *marks_)) {
                QScrollBar* bar = marks_->Edit()->verticalScrollBar();
                bar->setValue(bar->maximum());
            }
        } else if (watched == marks_->Edit()->viewport()) {
            OnMarkedItemsMouseUp(marks_->SelectedText(), *lesson_);
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace szt
