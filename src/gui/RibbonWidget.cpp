/*
 * Builds the ribbon widget tree from the core's command table and keeps it in step with the core.
 * The constructor lays out the top bar (application button, quick-access buttons, tab bar) over a
 * stack of category pages, and BuildPanel records each element in bound_ and each panel in
 * panels_. Every click goes through Run, which routes the command and then calls RefreshStates, so
 * enabled and checked states are always read back from the core rather than kept by the widgets. A
 * 250 ms timer repeats that refresh, and resizeEvent refits the panels between large and compact
 * forms.
 */
#include "gui/RibbonWidget.h"

#include <QColorDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/RibbonIcons.h"
#include "gui/RibbonPanelLayout.h"
#include "platform/qt/QtText.h"
#include "shell/CommandTable.h"

namespace szt {
namespace {

QString Utf8(const char* s) { return QString::fromUtf8(s); }

// With a prompt, the tooltip is a bold title over its description, both HTML-escaped; otherwise it
// is the plain label.
QString TooltipOf(const RibbonElement& e) {
    if (const CommandPrompt* p = FindPrompt(e.id))
        return QStringLiteral("<b>%1</b><br/>%2").arg(Utf8(p->title).toHtmlEscaped(), Utf8(p->description).toHtmlEscaped());
    return Utf8(e.label);
}

// Only elements with one of these five rules are made checkable, as buttons or menu actions.
bool IsCheckRule(StateRule r) {
    return r == StateRule::CheckedWhenStudyMode || r == StateRule::CheckedWhenPaneMode ||
           r == StateRule::CheckedWhenLastCount || r == StateRule::CheckedFlag || r == StateRule::CheckedWhenWordLength;
}

}  // namespace

RibbonWidget::RibbonWidget(DesktopFrame& desktop, QWidget* parent)
    : QWidget(parent), desktop_(desktop), tabs_(new QTabBar(this)), pages_(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("Ribbon"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QWidget(this);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(2, 2, 2, 0);
    // Called before the quick-access widget is added, so the application button is leftmost in the
    // bar.
    BuildApplicationButton(bar);
    auto* quick = new QWidget(bar);
    quick->setObjectName(QStringLiteral("QuickAccess"));
    auto* quickLayout = new QHBoxLayout(quick);
    quickLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addWidget(quick);
    for (const MenuCommand& q : QuickAccessCommands()) {
        auto* b = new QToolButton(quick);
        b->setText(Utf8(q.label));
        b->setToolTip(Utf8(q.label));
        b->setAutoRaise(true);
        if (QIcon icon = RibbonIcon(q.id); !icon.isNull()) {
            b->setIcon(icon);
            b->setIconSize(QSize(16, 16));
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
        // Enabled once at build time from whether a handler exists; RefreshStates never revisits
        // these buttons.
        b->setEnabled(desktop_.HasHandler(q.id));
        connect(b, &QToolButton::clicked, this, [this, id = q.id] { Run(id); });
        quickLayout->addWidget(b);
    }
    barLayout->addSpacing(12);
    tabs_->setExpanding(false);
    barLayout->addWidget(tabs_, 1);
    column->addWidget(bar);
    column->addWidget(pages_);

    const auto& categories = RibbonCategories();
    // Sized before any page is built, because BuildPanel appends to panels_[index] for the
    // category it is building.
    panels_.resize(categories.size());
    for (size_t i = 0; i < categories.size(); ++i) {
        tabs_->addTab(Utf8(categories[i].name));
        pages_->addWidget(BuildCategory(static_cast<int>(i), categories[i]));
    }
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        // The tab bar reports -1 when it has no current tab; there is no page for that.
        if (index < 0) return;
        pages_->setCurrentIndex(index);
        desktop_.OnRibbonCategoryChanged(tabs_->tabText(index).toStdString());
        RefreshStates();
    });
    // Keeps combo texts in step when the core's ribbon model changes them (see OnModelChanged).
    desktop_.Frame().Ribbon().OnChanged([this](int id) { OnModelChanged(id); });

    // The update rules are asked while the program idles, as a ribbon does before drawing.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, [this] { RefreshStates(); });
    idle->start(250);
}

void RibbonWidget::BuildApplicationButton(QWidget* bar) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QStringLiteral("ApplicationButton"));
    button->setText(QStringLiteral("文件"));
    button->setPopupMode(QToolButton::InstantPopup);
    appMenu_ = new QMenu(button);
    // The recent-documents submenu holds only a disabled placeholder here.
    QMenu* recent = appMenu_->addMenu(Utf8(kRecentDocumentsLabel));
    recent->setMinimumWidth(kRecentDocumentsWidth);
    recent->addAction(QStringLiteral("（无）"))->setEnabled(false);
    QMenu* looks = appMenu_->addMenu(QStringLiteral("样式"));
    for (const MenuCommand& m : LookMenu()) {
        QAction* a = looks->addAction(Utf8(m.label));
        a->setCheckable(true);
        // The command id is stored on the action so RefreshStates can ask IsLookChecked for each
        // look.
        a->setData(m.id);
        connect(a, &QAction::triggered, this, [this, id = m.id] { Run(id); });
        lookActions_.push_back(a);
    }
    showAll_ = appMenu_->addAction(QStringLiteral("显示全部类别"));
    showAll_->setCheckable(true);
    connect(showAll_, &QAction::triggered, this, [this] { Run(DesktopIds::ID_SHOW_ALL_CATEGORIES); });
    firstReading_ = appMenu_->addAction(QStringLiteral("忽略多音字时取第一个读音"));
    firstReading_->setCheckable(true);
    connect(firstReading_, &QAction::triggered, this, [this] { Run(DesktopIds::ID_IGNORE_TAKES_FIRST_READING); });
    appMenu_->addSeparator();
    for (const MenuCommand& m : szt::ApplicationMenu())
        connect(appMenu_->addAction(Utf8(m.label)), &QAction::triggered, this, [this, id = m.id] { Run(id); });
    button->setMenu(appMenu_);
    bar->layout()->addWidget(button);
}

QWidget* RibbonWidget::BuildCategory(int index, const RibbonCategory& category) {
    auto* page = new QWidget(pages_);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(4, 4, 4, 4);
    for (const RibbonPanel& panel : category.panels) row->addWidget(BuildPanel(index, panel));
    row->addStretch(1);
    return page;
}

QWidget* RibbonWidget::BuildPanel(int index, const RibbonPanel& panel) {
    auto* frame = new QFrame(pages_);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(4, 2, 4, 2);
    // The grid gets no parent here; addLayout below takes it into the frame's column.
    RibbonPanelLayout layout{frame, new QGridLayout(), {}};
    layout.grid->setContentsMargins(0, 0, 0, 0);
    column->addLayout(layout.grid, 1);
    auto* title = new QLabel(Utf8(panel.name), frame);
    title->setAlignment(Qt::AlignHCenter);
    title->setEnabled(false);
    column->addWidget(title);

    QToolButton* lastButton = nullptr;
    for (const RibbonElement& e : panel.elements) {
        // An in-menu element joins the menu of the last button built in this panel. A combo does
        // not reset lastButton, so an in-menu element after a combo joins the button before the
        // combo. With no button yet, the element is built as an ordinary one below.
        if (e.inMenu && lastButton) {
            QMenu* menu = lastButton->menu();
            if (!menu) {
                menu = new QMenu(lastButton);
                lastButton->setMenu(menu);
                // MenuButtonPopup keeps the button's own click running its command, with the arrow
                // opening the menu. A colour button already has a menu, so its items are appended
                // and it stays InstantPopup.
                lastButton->setPopupMode(QToolButton::MenuButtonPopup);
            }
            QAction* a = menu->addAction(Utf8(e.label));
            a->setCheckable(IsCheckRule(e.rule));
            connect(a, &QAction::triggered, this, [this, id = e.id] { Run(id); });
            // Menu items are recorded with a null widget; RefreshStates and ElementWidget tell the
            // two kinds apart by that. &e points into the table RibbonCategories returns, so that
            // table must outlive the ribbon.
            bound_.push_back({&e, nullptr, a, index});
            continue;
        }
        QWidget* w = nullptr;
        if (e.kind == ElementKind::ComboBox) {
            w = BuildCombo(e);
        } else if (e.kind == ElementKind::ColorButton) {
            lastButton = BuildColorButton(e);
            w = lastButton;
        } else {
            auto* b = new QToolButton(frame);
            b->setText(Utf8(e.label));
            b->setCheckable(IsCheckRule(e.rule));
            // The command's icon with its text, large or compact (ArrangeRibbonPanel); text
            // alone without one.
            if (QIcon icon = RibbonIcon(e.id); !icon.isNull()) {
                b->setIcon(icon);
            } else {
                b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            }
            b->setAutoRaise(true);
            // The check state is the core's: a click runs the command, the rule decides.
            connect(b, &QToolButton::clicked, this, [this, b, id = e.id] {
                // For a checkable button the click has already toggled it; this flips it back. Run
                // then ends in RefreshStates, which sets the state the rule reports. Example: an
                // unchecked button clicked reads checked, is reset to unchecked, then shows
                // checked only if the core says so.
                b->setChecked(!b->isChecked());
                Run(id);
            });
            lastButton = b;
            w = b;
        }
        w->setToolTip(TooltipOf(e));
        w->setProperty("commandId", e.id);
        layout.elements.push_back(w);
        bound_.push_back({&e, w, nullptr, index});
    }
    // Every panel starts large; resizeEvent later compacts panels that do not fit.
    ArrangeRibbonPanel(layout, false);
    // A copy of the panel record is kept per category for FitRibbonPanels.
    panels_[index].push_back(layout);
    return frame;
}

QWidget* RibbonWidget::BuildCombo(const RibbonElement& e) {
    auto* box = new QWidget(pages_);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // An element with an empty label gets no caption beside its combo.
    if (*e.label) row->addWidget(new QLabel(Utf8(e.label), box));
    auto* combo = new QComboBox(box);
    combo->setEditable(true);
    combo->setObjectName(QStringLiteral("combo%1").arg(e.id));
    combo->setMinimumContentsLength(6);
    if (const ComboSpec* choices = FindCombo(e.id))
        for (const char* item : choices->items) combo->addItem(Utf8(item));
    // The model keeps GBK text; FromGbk and ToGbk convert at this boundary in both directions.
    combo->setEditText(FromGbk(desktop_.Frame().Ribbon().ComboText(e.id)));
    connect(combo, &QComboBox::editTextChanged, this, [this, id = e.id](const QString& text) {
        // Guards against feedback: SetComboText may call back into OnModelChanged, and
        // OnModelChanged's setEditText raises editTextChanged again; the flag makes both return
        // early.
        if (updatingCombo_) return;
        updatingCombo_ = true;
        desktop_.Frame().Ribbon().SetComboText(id, ToGbk(text));
        updatingCombo_ = false;
    });
    // Picking an item raises only the combo's own command; the others read the text later.
    connect(combo, &QComboBox::activated, this, [this, id = e.id](int) { Run(id); });
    row->addWidget(combo);
    combos_.emplace(e.id, combo);
    return box;
}

QToolButton* RibbonWidget::BuildColorButton(const RibbonElement& e) {
    auto* b = new QToolButton(pages_);
    b->setText(Utf8(e.label));
    b->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(b);
    const int id = e.id;
    connect(menu->addAction(QStringLiteral("常用颜色")), &QAction::triggered, this, [this, id] {
        // Resets the model colour to the spec's initial one when a spec exists, then runs the
        // command either way.
        if (const ColorButtonSpec* button = FindColorButton(id)) desktop_.Frame().Ribbon().SetColor(id, button->initial);
        Run(id);
    });
    connect(menu->addAction(QStringLiteral("添加颜色")), &QAction::triggered, this, [this, id] {
        Rgb now = desktop_.Frame().Ribbon().Color(id);
        QColor c = QColorDialog::getColor(QColor(now.r, now.g, now.b), this);
        // A cancelled dialog returns an invalid colour, and the model and command are then left
        // alone.
        if (!c.isValid()) return;
        desktop_.Frame().Ribbon().SetColor(
            id, Rgb{static_cast<unsigned char>(c.red()), static_cast<unsigned char>(c.green()),
                    static_cast<unsigned char>(c.blue())});
        Run(id);
    });
    b->setMenu(menu);
    return b;
}

void RibbonWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // fittedWidth_ starts at -1, so the first resize always fits; height-only resizes are skipped.
    if (event->size().width() == fittedWidth_) return;
    fittedWidth_ = event->size().width();
    // Every category page is refitted, not just the visible one, so a tab switched to later
    // already fits.
    for (size_t i = 0; i < panels_.size(); ++i)
        FitRibbonPanels(*pages_->widget(static_cast<int>(i)), panels_[i], fittedWidth_);
}

void RibbonWidget::Run(int id) {
    desktop_.RouteCommand(id);
    // Refreshing right away shows the command's effect without waiting up to 250 ms for the idle
    // timer.
    RefreshStates();
}

void RibbonWidget::OnModelChanged(int id) {
    auto it = combos_.find(id);
    if (it == combos_.end() || updatingCombo_) return;
    const QString text = FromGbk(desktop_.Frame().Ribbon().ComboText(id));
    // Equal text is skipped so the edit is not rewritten with the same value.
    if (it->second->currentText() == text) return;
    updatingCombo_ = true;
    it->second->setEditText(text);
    updatingCombo_ = false;
}

void RibbonWidget::RefreshStates() {
    for (const Bound& b : bound_) {
        const ElementState s = desktop_.StateOf(*b.element);
        if (b.action) {
            b.action->setEnabled(s.enabled);
            b.action->setChecked(s.checked);
            continue;
        }
        b.widget->setEnabled(s.enabled);
        // Only checkable tool buttons take the checked state; combos and the colour buttons get
        // just the enabled state.
        if (auto* button = qobject_cast<QToolButton*>(b.widget); button && button->isCheckable())
            button->setChecked(s.checked);
    }
    for (QAction* a : lookActions_) a->setChecked(desktop_.IsLookChecked(a->data().toInt()));
    showAll_->setChecked(desktop_.ShowAllCategories());
    firstReading_->setChecked(desktop_.IgnoreTakesFirstReading());
}

void RibbonWidget::SetCategoryVisible(int index, bool visible) { tabs_->setTabVisible(index, visible); }

QStringList RibbonWidget::VisibleCategories() const {
    QStringList names;
    for (int i = 0; i < tabs_->count(); ++i)
        if (tabs_->isTabVisible(i)) names << tabs_->tabText(i);
    return names;
}

void RibbonWidget::ActivateCategory(const QString& name) {
    for (int i = 0; i < tabs_->count(); ++i)
        if (tabs_->tabText(i) == name) tabs_->setCurrentIndex(i);
}

QWidget* RibbonWidget::ElementWidget(const QString& category, int id) const {
    for (const Bound& b : bound_)
        if (b.widget && b.element->id == id && tabs_->tabText(b.category) == category) return b.widget;
    return nullptr;
}

QComboBox* RibbonWidget::Combo(int id) const {
    auto it = combos_.find(id);
    return it == combos_.end() ? nullptr : it->second;
}

}  // namespace szt
