/*
 * Hosts the word game's page list, found-words box and board page, and forwards page clicks, right
 * clicks over the board and resizes to the attached CHanZiGameDlg. The game calls back through
 * onChanged, which refreshes the list and its selection; before Attach these handlers do nothing.
 */
#include "gui/GamePaneWidget.h"

#include <QWebEngineView>

#include "games/CHanZiGameDlg.h"
#include "platform/qt/QtText.h"

namespace szt {

GamePaneWidget::GamePaneWidget(QWidget* parent)
    : QWidget(parent), pages_(new QTreeWidget(this)), foundEdit_(new QTextEdit(this)) {
    pages_->setObjectName(QStringLiteral("GamePages"));  // control 1044
    pages_->setHeaderHidden(true);
    pages_->setRootIsDecorated(false);
    foundEdit_->setObjectName(QStringLiteral("GameFoundWords"));  // control 1028
    foundEdit_->setReadOnly(true);
    found_ = std::make_unique<QtTextBox>(foundEdit_);
    auto* view = new QWebEngineView(this);
    view->setObjectName(QStringLiteral("GameBoard"));  // control 1008
    // The right button asks for a hint instead of the page's menu.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, [this] {
        if (game_) game_->Hint(true);
    });
    board_ = std::make_unique<QtBrowserHost>(view);
    connect(pages_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // The clicked row's position in the list is the page index.
        if (game_) game_->ClickPage(static_cast<size_t>(pages_->indexOfTopLevelItem(item)));
    });
}

GamePaneWidget::~GamePaneWidget() = default;

void GamePaneWidget::Attach(CHanZiGameDlg& game) {
    game_ = &game;
    game.onChanged = [this] { Rebuild(); };
    // The core learns the pane's size before the first Rebuild.
    game.OnResize(width(), height());
    Rebuild();
}

void GamePaneWidget::Rebuild() {
    if (!game_) return;
    const auto& items = game_->PageItems();
    // Rows are recreated only when the page count changes; otherwise they stay, and only the
    // selection follows the core.
    if (pages_->topLevelItemCount() != static_cast<int>(items.size())) {
        pages_->clear();
        for (const auto& label : items) new QTreeWidgetItem(pages_, QStringList(FromGbk(label)));
    }
    // A missing or out-of-range selection leaves the current row alone.
    if (auto selected = game_->SelectedPage(); selected && *selected < items.size())
        pages_->setCurrentItem(pages_->topLevelItem(static_cast<int>(*selected)));
}

void GamePaneWidget::resizeEvent(QResizeEvent*) {
    const int cx = width(), cy = height();
    // Example at 1000×600: list (30,0,220,300), found words (3,300,245,300), board
    // (250,0,750,600); the board's width never drops below 0.
    pages_->setGeometry(30, 0, 220, cy / 2);
    foundEdit_->setGeometry(3, cy / 2, 245, cy / 2);
    board_->View()->setGeometry(250, 0, std::max(0, cx - 250), cy);
    if (game_) game_->OnResize(cx, cy);
}

}  // namespace szt
