/*
 * Shows an exported PDF as pages, with its file name and two buttons. ShowPdf is the one way in,
 * and ShowItem reaches it too: it records the path the buttons act on, runs the shown callback,
 * loads the document and refreshes the view. 打开 hands the path to ShellServices, and 打开文件夹 hands
 * it to the wrapped FileManager.
 */
#include "gui/ExportPreview.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace szt {

ExportPreview::ExportPreview(ShellServices& shell, FileManager& fileManager, QWidget* parent)
    : QWidget(parent), shell_(shell), fileManager_(fileManager), document_(this) {
    setObjectName(QStringLiteral("ExportPreview"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    auto* bar = new QHBoxLayout();
    bar->setContentsMargins(4, 2, 4, 2);
    name_ = new QLabel(QStringLiteral("导出练习文档后，在这里预览。"), this);
    name_->setObjectName(QStringLiteral("ExportPreviewName"));
    name_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    name_->setMinimumWidth(40);
    bar->addWidget(name_, 1);
    open_ = new QPushButton(QStringLiteral("打开"), this);
    open_->setToolTip(QStringLiteral("用系统的PDF阅读器打开"));
    folder_ = new QPushButton(QStringLiteral("打开文件夹"), this);
    folder_->setToolTip(QStringLiteral("在文件管理器中显示这个文件"));
    // Both buttons stay off until a path has been given.
    open_->setEnabled(false);
    folder_->setEnabled(false);
    bar->addWidget(open_);
    bar->addWidget(folder_);
    column->addLayout(bar);

    view_ = new PdfPages(document_, this);
    view_->setObjectName(QStringLiteral("ExportPreviewView"));
    column->addWidget(view_, 1);

    connect(open_, &QPushButton::clicked, this, [this] {
        // A failed open only changes the label; the preview stays.
        if (!shell_.OpenDocument(path_.toStdString()))
            name_->setText(QStringLiteral("无法打开：") + QFileInfo(path_).fileName());
    });
    connect(folder_, &QPushButton::clicked, this, [this] { fileManager_.ShowItem(path_.toStdString()); });
}

void ExportPreview::ShowItem(const std::string& path) { ShowPdf(QString::fromStdString(path)); }

bool ExportPreview::ShowPdf(const QString& path) {
    path_ = path;
    // In front first, so the view lays the pages out at the size it is shown.
    if (shown_) shown_();
    const QPdfDocument::Error error = document_.load(path);
    // A file that loads with no pages also counts as unreadable.
    const bool ok = error == QPdfDocument::Error::None && document_.pageCount() > 0;
    const QString file = QFileInfo(path).fileName();
    name_->setText(ok ? file : QStringLiteral("无法显示：") + file);
    name_->setToolTip(path);
    // The buttons are enabled even after a failed load, so the file can still be tried outside or
    // found in its folder.
    open_->setEnabled(true);
    folder_->setEnabled(true);
    view_->Reload();
    return ok;
}

}  // namespace szt
