/*
 * Builds the learning pane's five controls (the list, two movie hosts, the read-only information
 * box and a web view), wraps four of them in the platform adapters the core writes through, and
 * hands them out together from Views(). Every resize places all five by the rectangles
 * LayOutWordManagement computes from the current size. Show and hide are passed to one optional
 * handler set through OnShownChanged. The widget filters key presses on all its children,
 * including ones added later and the tree's viewport, so keypad plus and minus step the list
 * whichever control has focus.
 */
#include "gui/LearningPaneWidget.h"

#include <QChildEvent>
#include <QKeyEvent>

#include "library/WordManagementLayout.h"

namespace szt {

namespace {

// Geometry is in the parent's coordinates, so each rectangle is relative to this pane's top-left
// corner.
void Place(QWidget* w, const PaneRect& r) { w->setGeometry(r.x, r.y, r.width, r.height); }

}  // namespace

// The controls are Qt children of this widget, while the adapters live in members; members are
// destroyed before the QWidget base deletes its children, so each adapter goes while the control
// it wraps still exists.
LearningPaneWidget::LearningPaneWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CWordManagementDlg"));
    auto* tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("1027"));
    QFont listFont = tree->font();
    listFont.setPointSize(14);
    tree->setFont(listFont);
    list_ = std::make_unique<QtListView>(tree);

    strokeMovie_ = new QtMovieHost(this);
    strokeMovie_->setObjectName(QStringLiteral("1041"));
    componentMovie_ = new QtMovieHost(this);
    componentMovie_->setObjectName(QStringLiteral("1042"));

    auto* info = new QTextEdit(this);
    info->setObjectName(QStringLiteral("1028"));
    info->setReadOnly(true);
    QFont infoFont = info->font();
    infoFont.setPointSize(13);
    info->setFont(infoFont);
    information_ = std::make_unique<QtTextBox>(info);

    auto* view = new QWebEngineView(this);
    view->setObjectName(QStringLiteral("1008"));
    browser_ = std::make_unique<QtBrowserHost>(view);

    // children() lists only direct children, which is why the tree's viewport, a grandchild that
    // receives the tree's input, gets its own filter on the next line.
    for (QObject* child : children()) child->installEventFilter(this);
    tree->viewport()->installEventFilter(this);
}

LearningPaneViews LearningPaneWidget::Views() {
    return {list_.get(), strokeMovie_, componentMovie_, information_.get(), browser_.get(), this};
}

void LearningPaneWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Called after the base handling and only when a handler is set; the same holds for hiding.
    if (shownChanged_) shownChanged_(true);
}

void LearningPaneWidget::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (shownChanged_) shownChanged_(false);
}

// The event's sizes are not used: the layout is recomputed from width() and height() and every
// control is placed again, so there is no incremental state to keep in step.
void LearningPaneWidget::resizeEvent(QResizeEvent*) {
    const WordManagementLayout l = LayOutWordManagement(width(), height());
    Place(list_->Tree(), l.list);
    Place(strokeMovie_, l.strokeMovie);
    Place(componentMovie_, l.componentMovie);
    Place(information_->Edit(), l.information);
    Place(browser_->View(), l.browser);
}

void LearningPaneWidget::childEvent(QChildEvent* event) {
    // The web view adds its render widget later; it must pass the keypad keys on as well.
    if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
    QWidget::childEvent(event);
}

// Only key presses that carry the keypad modifier are examined; plus steps the list by 1 and minus
// by -1, and returning true keeps the focused control from also receiving the key. Every other
// event, including the top-row plus and minus, goes on to the base filter.
bool LearningPaneWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Plus) {
                list_->KeypadStep(1);
                return true;
            }
            if (key->key() == Qt::Key_Minus) {
                list_->KeypadStep(-1);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace szt
