/*
 * Builds the 目录 pane and keeps its two trees in step with the attached CMainPlaylistDlg. Every
 * item carries a full path whose levels are joined by '+', so a child's path is its folder's path
 * plus '+' plus its name. Folders fetch their children from the catalogue only on first expand or
 * click. Clicks, opening a path, searching, deleting and the unknown-word-book menu call into the
 * catalogue and do nothing until Attach has set it. The library tree and the result tree share one
 * place in the layout, and only one is visible at a time.
 */
#include "gui/CataloguePane.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QStringDecoder>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "library/CMainPlaylistDlg.h"
#include "platform/qt/QtText.h"

namespace szt {
namespace {

// Item data roles: the full '+'-joined path, whether the item is a folder, and whether its
// children have already been fetched.
constexpr int kPathRole = Qt::UserRole;
constexpr int kFolderRole = Qt::UserRole + 1;
constexpr int kLoadedRole = Qt::UserRole + 2;

// Makes a QTextEdit act as a one-line field: plain text only, no wrapping, no vertical scroll bar,
// and a fixed height of one text line plus 14 pixels.
QTextEdit* LineEdit(QWidget* parent, const char* name, const char* placeholder) {
    auto* e = new QTextEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setPlaceholderText(QString::fromUtf8(placeholder));
    e->setAcceptRichText(false);
    e->setLineWrapMode(QTextEdit::NoWrap);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setFixedHeight(e->fontMetrics().height() + 14);
    return e;
}

// Folders show the expand arrow before any child exists, so they can be opened and then fill
// themselves through LoadChildren.
QTreeWidgetItem* NewItem(const std::string& path, const std::string& name, bool folder) {
    auto* item = new QTreeWidgetItem(QStringList{FromGbk(name)});
    item->setData(0, kPathRole, FromGbk(path));
    item->setData(0, kFolderRole, folder);
    item->setToolTip(0, FromGbk(name));
    item->setIcon(0, QIcon::fromTheme(QString::fromLatin1(folder ? "folder" : "text-x-generic")));
    if (folder) item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

// Gives back the path NewItem stored, through ToGbk, in the form the catalogue calls and
// kUserLibraryRoot comparisons use.
std::string PathOf(const QTreeWidgetItem* item) { return ToGbk(item->data(0, kPathRole).toString()); }

}  // namespace

// The left column takes a third of the width (stretch 1 against 2) and holds the keyword row over
// the two trees, which take turns in one place; the right column holds the title line over the
// lesson text.
CataloguePane::CataloguePane(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* searchRow = new QHBoxLayout;
    QTextEdit* keywords = LineEdit(this, "CatalogueKeywords", "关键字");
    auto* searchButton = new QPushButton(QIcon::fromTheme(QStringLiteral("edit-find")), QString(), this);
    searchButton->setObjectName(QStringLiteral("CatalogueSearch"));
    searchButton->setToolTip(QStringLiteral("检索"));
    searchRow->addWidget(keywords, 1);
    searchRow->addWidget(searchButton);
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("LibraryTree"));
    results_ = new QTreeWidget(this);
    results_->setObjectName(QStringLiteral("SearchResultTree"));
    for (QTreeWidget* t : {tree_, results_}) {
        t->setHeaderHidden(true);
        t->setContextMenuPolicy(Qt::CustomContextMenu);
    }
    results_->hide();
    left->addLayout(searchRow);
    left->addWidget(tree_, 1);
    left->addWidget(results_, 1);

    auto* right = new QVBoxLayout;
    QTextEdit* title = LineEdit(this, "CatalogueTitle", "标题");
    auto* lesson = new QTextEdit(this);
    lesson->setObjectName(QStringLiteral("LessonTextBox"));
    lesson->setAcceptRichText(false);
    right->addWidget(title);
    right->addWidget(lesson, 1);
    row->addLayout(left, 1);
    row->addLayout(right, 2);

    keywords_ = std::make_unique<QtTextBox>(keywords);
    title_ = std::make_unique<QtTextBox>(title);
    lesson_ = std::make_unique<QtTextBox>(lesson);

    connect(searchButton, &QPushButton::clicked, this, [this] { Search(); });
    // Return in the keywords box starts the search; the shortcut is scoped to that widget alone.
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), keywords, nullptr, nullptr, Qt::WidgetShortcut);
    connect(enter, &QShortcut::activated, this, [this] { Search(); });
    // Emptying the keywords brings the library back.
    connect(keywords, &QTextEdit::textChanged, this, [this, keywords] {
        // Only blank text switches back; the result tree keeps its items until the next search
        // clears them.
        if (keywords->toPlainText().trimmed().isEmpty()) {
            results_->hide();
            tree_->show();
        }
    });
    // The flag keeps folder clicks in the result tree from loading or toggling anything.
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { Clicked(i, false); });
    connect(results_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { Clicked(i, true); });
    // Children are loaded before the item opens, so the first expand shows the fetched entries.
    connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* i) {
        LoadChildren(i);
        i->setIcon(0, QIcon::fromTheme(QStringLiteral("folder-open")));
    });
    connect(tree_, &QTreeWidget::itemCollapsed, this,
            [](QTreeWidgetItem* i) { i->setIcon(0, QIcon::fromTheme(QStringLiteral("folder"))); });
    connect(tree_, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) { ContextMenu(at); });
}

void CataloguePane::Attach(CMainPlaylistDlg& catalogue) {
    catalogue_ = &catalogue;
    catalogue.onSaved = [this](const std::string& key) {
        // The user library is read again and opened at the text just saved.
        for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
            QTreeWidgetItem* root = tree_->topLevelItem(i);
            // Only the user library's top-level item is reset: its children are dropped and marked
            // unloaded, so Open below fetches the list afresh, saved text included.
            if (PathOf(root) != kUserLibraryRoot) continue;
            qDeleteAll(root->takeChildren());
            root->setData(0, kLoadedRole, false);
            root->setExpanded(false);
        }
        Open(key);
    };
    catalogue.onOpen = [this](const std::string& path) { Open(path); };
    // Both callbacks are installed before Rebuild fills the top level; a second Attach points the
    // pane at the new catalogue and replaces the tree.
    Rebuild();
}

void CataloguePane::Rebuild() {
    tree_->clear();
    for (const std::string& root : catalogue_->Roots()) tree_->addTopLevelItem(NewItem(root, root, true));
}

void CataloguePane::LoadChildren(QTreeWidgetItem* folder) {
    // The flag is set before fetching, so the itemExpanded call that follows a click returns here,
    // and children are never added twice.
    if (!catalogue_ || folder->data(0, kLoadedRole).toBool()) return;
    folder->setData(0, kLoadedRole, true);
    const std::string path = PathOf(folder);
    // Example: child 'x' under folder 'A+B' gets the path 'A+B+x'.
    for (const LibraryChild& child : catalogue_->Children(path))
        folder->addChild(NewItem(path + "+" + child.name, child.name, child.folder));
    // A folder found empty drops its expand arrow.
    if (folder->childCount() == 0) folder->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void CataloguePane::Clicked(QTreeWidgetItem* item, bool resultTree) {
    if (!catalogue_ || !item) return;
    const bool folder = item->data(0, kFolderRole).toBool();
    // In the library tree a folder click loads and toggles it; folder rows in the result tree are
    // only headings.
    if (folder && !resultTree) {
        LoadChildren(item);
        item->setExpanded(!item->isExpanded());
    }
    if (!folder) catalogue_->Select(PathOf(item));
}

void CataloguePane::Open(const std::string& path) {
    if (!catalogue_) return;
    // Opening always switches from search results back to the library tree.
    results_->hide();
    tree_->show();
    QTreeWidgetItem* at = nullptr;
    std::string prefix;
    size_t from = 0;
    // Walks one '+' level at a time. Example: 'A+B+c' matches 'A' at the top level, then 'A+B'
    // under it, then 'A+B+c'; after the last level from becomes size+1 and the loop ends.
    while (from <= path.size()) {
        size_t end = path.find('+', from);
        if (end == std::string::npos) end = path.size();
        prefix = path.substr(0, end);
        QTreeWidgetItem* next = nullptr;
        const int n = at ? at->childCount() : tree_->topLevelItemCount();
        for (int i = 0; i < n && !next; ++i) {
            QTreeWidgetItem* c = at ? at->child(i) : tree_->topLevelItem(i);
            if (PathOf(c) == prefix) next = c;
        }
        // An unmatched level stops the walk; the deepest match is shown, and Select still gets the
        // full path.
        if (!next) break;
        at = next;
        // Folders on the way are loaded so the next level can be found among their children.
        if (at->data(0, kFolderRole).toBool()) {
            LoadChildren(at);
            at->setExpanded(true);
        }
        from = end + 1;
    }
    if (at) {
        tree_->setCurrentItem(at);
        tree_->scrollToItem(at);
    }
    catalogue_->Select(path);
}

void CataloguePane::Search() {
    if (!catalogue_) return;
    auto matches = catalogue_->Search();
    // An empty result leaves both trees as they are.
    if (!matches) return;
    results_->clear();
    // One heading per root, in the order each root first appears, found by a linear scan.
    std::vector<std::pair<std::string, QTreeWidgetItem*>> roots;
    for (const LibraryMatch& m : *matches) {
        auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.first == m.root; });
        if (it == roots.end()) {
            auto* root = NewItem(m.root, m.root, true);
            results_->addTopLevelItem(root);
            roots.emplace_back(m.root, root);
            // emplace_back may reallocate, so the iterator is taken afresh from the end.
            it = roots.end() - 1;
        }
        // Each match becomes a leaf whose path is its key, so Clicked selects it.
        it->second->addChild(NewItem(m.key, m.name, false));
    }
    // The result tree has no itemExpanded handler, so the open-folder icon is set here.
    for (auto& r : roots) {
        r.second->setExpanded(true);
        r.second->setIcon(0, QIcon::fromTheme(QStringLiteral("folder-open")));
    }
    tree_->hide();
    results_->show();
}

void CataloguePane::ContextMenu(const QPoint& at) {
    // Only the library tree's menu signal is connected.
    QTreeWidgetItem* item = tree_->itemAt(at);
    if (!catalogue_ || !item) return;
    const std::string path = PathOf(item);
    if (CMainPlaylistDlg::IsUnknownWordBook(path)) {
        UnknownWordBookMenu(tree_->viewport()->mapToGlobal(at));
        return;
    }
    // Only the user's own texts can be deleted.
    if (path.rfind(std::string(kUserLibraryRoot) + "+", 0) != 0) return;
    // The prefix test needs the trailing '+', so the user library root itself is never offered 删除.
    QMenu menu(this);
    QAction* remove = menu.addAction(QIcon::fromTheme(QStringLiteral("edit-delete")), QStringLiteral("删除"));
    if (menu.exec(tree_->viewport()->mapToGlobal(at)) != remove) return;
    // The item leaves the tree only when the catalogue reports the deletion done.
    if (catalogue_->Delete(path)) delete item;
}

void CataloguePane::UnknownWordBookMenu(const QPoint& where) {
    QMenu menu(this);
    QAction* import = menu.addAction(QIcon::fromTheme(QStringLiteral("document-import")), QStringLiteral("导入…"));
    QAction* exportTo = menu.addAction(QIcon::fromTheme(QStringLiteral("document-export")), QStringLiteral("导出…"));
    menu.addSeparator();
    QAction* clear = menu.addAction(QIcon::fromTheme(QStringLiteral("edit-clear")), QStringLiteral("清空"));
    // A dismissed menu returns null, which matches no action.
    QAction* chosen = menu.exec(where);
    if (chosen == clear) {
        if (QMessageBox::question(this, QStringLiteral("清空未掌握汉字"), QStringLiteral("要删除未掌握汉字里的全部字词吗？")) ==
            QMessageBox::Yes)
            catalogue_->ClearUnknownWords();
    } else if (chosen == exportTo) {
        const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("导出未掌握汉字"),
                                                          QDir::home().filePath(QStringLiteral("未掌握汉字.txt")),
                                                          QStringLiteral("文本文件 (*.txt)"));
        // A cancelled dialog gives an empty name, and nothing is exported.
        if (!file.isEmpty()) catalogue_->ExportUnknownWords(file.toStdString());
    } else if (chosen == import) {
        const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("导入未掌握汉字"), QDir::homePath(),
                                                          QStringLiteral("文本文件 (*.txt);;所有文件 (*)"));
        if (file.isEmpty()) return;
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) {
            QMessageBox::warning(this, QStringLiteral("导入未掌握汉字"), QStringLiteral("无法读取 ") + file);
            return;
        }
        const QByteArray bytes = in.readAll();
        // Lists come as UTF-8 or, from older Windows tools, as GBK.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        // Valid UTF-8 goes through ToGbk; on a decoding error the raw bytes pass unchanged, so the
        // import gets GBK either way.
        catalogue_->ImportUnknownWords(utf8.hasError() ? bytes.toStdString() : ToGbk(text));
    }
}

}  // namespace szt
