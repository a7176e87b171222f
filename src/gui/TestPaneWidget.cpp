/*
 * Lays out the question tree and the question page, and keeps the tree in step with the attached
 * CTestDlg. Attach installs the core's onChanged and confirm callbacks. After that, each change
 * reported by the core runs Rebuild, and each confirmation becomes an OK/Cancel message box. A
 * click in the tree sends the row's position back to the core's ClickItem.
 */
#include "gui/TestPaneWidget.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QWebEngineView>

#include "exam/CTestDlg.h"
#include "platform/qt/QtText.h"

namespace szt {
namespace {

/// The tree's images 0–3: unanswered, answered, right, wrong.
QIcon StateIcon(int image) {
    static const QColor colours[] = {QColor(190, 190, 190), QColor(70, 120, 200), QColor(20, 140, 40),
                                     QColor(205, 40, 40)};
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // An image number outside 0–3 draws the grey unanswered dot instead of reading past the table.
    p.setBrush(colours[image >= 0 && image < 4 ? image : 0]);
    p.drawEllipse(QRectF(2, 2, 12, 12));
    return QIcon(pixmap);
}

}  // namespace

TestPaneWidget::TestPaneWidget(QWidget* parent) : QWidget(parent), tree_(new QTreeWidget(this)) {
    tree_->setObjectName(QStringLiteral("TestQuestions"));  // control 1043
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(false);
    auto* view = new QWebEngineView(this);
    view->setObjectName(QStringLiteral("TestPage"));  // control 1008
    browser_ = std::make_unique<QtBrowserHost>(view);
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // Clicks before Attach are ignored. The row position equals the item's index because
        // Rebuild creates rows in item order.
        if (test_) test_->ClickItem(static_cast<size_t>(tree_->indexOfTopLevelItem(item)));
    });
}

TestPaneWidget::~TestPaneWidget() = default;

void TestPaneWidget::Attach(CTestDlg& test) {
    test_ = &test;
    test.onChanged = [this] { Rebuild(); };
    test.confirm = [this](const std::string& question) {
        return QMessageBox::question(this, QStringLiteral("识字帖"), FromGbk(question),
                                     QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    };
    Rebuild();
}

void TestPaneWidget::Rebuild() {
    if (!test_) return;
    const auto& items = test_->Items();
    // Items only change in place or shrink to the wrong ones: rebuild when the numbers differ.
    bool same = tree_->topLevelItemCount() == static_cast<int>(items.size());
    for (size_t i = 0; same && i < items.size(); ++i)
        same = tree_->topLevelItem(static_cast<int>(i))->data(0, Qt::UserRole).toInt() == items[i].number;
    if (!same) {
        tree_->clear();
        for (const auto& item : items) {
            auto* row = new QTreeWidgetItem(tree_, QStringList(FromGbk(item.Label())));
            row->setData(0, Qt::UserRole, item.number);
        }
    }
    // Icons are redone on every rebuild, even when the rows stay, since an answer changes an
    // item's state but not its number.
    for (size_t i = 0; i < items.size(); ++i) tree_->topLevelItem(static_cast<int>(i))->setIcon(0, StateIcon(items[i].image));
    if (auto selected = test_->Selected(); selected && *selected < items.size()) {
        QTreeWidgetItem* row = tree_->topLevelItem(static_cast<int>(*selected));
        tree_->setCurrentItem(row);
        tree_->scrollToItem(row);
    }
}

void TestPaneWidget::resizeEvent(QResizeEvent*) {
    const int cx = width(), cy = height();
    tree_->setGeometry(30, 0, 220, cy);
    // The page takes everything right of x 250; std::max stops a pane narrower than 250 from
    // giving it a negative width.
    browser_->View()->setGeometry(250, 0, std::max(0, cx - 250), cy);
}

}  // namespace szt
