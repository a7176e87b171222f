#include "gui/WorkspaceWidget.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "platform/qt/QtText.h"
#include "shell/WorkspaceMouse.h"

namespace szt {

WorkspaceWidget::WorkspaceWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CHanZiTieDlg"));
    lesson_ = std::make_unique<QtTextBox>(MakePane("1001"));
    title_ = std::make_unique<QtTextBox>(MakePane("1042"));
    annotated_ = std::make_unique<QtTextBox>(MakePane("1002"));
    marks_ = std::make_unique<QtTextBox>(MakePane("1003"));
    lesson_->Edit()->viewport()->installEventFilter(this);
    marks_->Edit()->viewport()->installEventFilter(this);
    ApplySettings(DisplaySettings::Defaults());
}

QTextEdit* WorkspaceWidget::MakePane(const char* name) {
    auto* edit = new QTextEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

void WorkspaceWidget::ApplySettings(const DisplaySettings& s) {
    // Font size in points: the setting times 16 twips.
    const qreal points = s.fontSize * 16 / 20.0;
    auto style = [points](QTextEdit* edit, const QString& family, QColor color) {
        QFont f(family);
        f.setPointSizeF(points);
        f.setBold(true);
        edit->setFont(f);
        QPalette p = edit->palette();
        p.setColor(QPalette::Base, QColor(83, 83, 83));
        p.setColor(QPalette::Text, color);
        edit->setPalette(p);
    };
    const QColor text(220, 220, 220);
    style(lesson_->Edit(), FromGbk(s.fontFace), text);
    style(annotated_->Edit(), QStringLiteral("汉语拼音"), text);
    style(marks_->Edit(), QStringLiteral("汉语拼音"), text);
    style(title_->Edit(), QStringLiteral("汉语拼音"), QColor(255, 153, 18));
}

void WorkspaceWidget::resizeEvent(QResizeEvent*) {
    const int w = width(), h = height();
    lesson_->Edit()->setGeometry(10, 0, 3 * w / 5 - 10, h);
    title_->Edit()->setGeometry(3 * w / 5, 0, 2 * w / 5, 60);
    annotated_->Edit()->setGeometry(3 * w / 5, 60, w / 5, h - 60);
    marks_->Edit()->setGeometry(4 * w / 5, 60, w / 5, h - 60);
}

bool WorkspaceWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lesson_->Edit()->viewport()) {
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
