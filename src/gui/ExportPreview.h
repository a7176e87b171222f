#pragma once
/// The preview of the last exported sheet in the worksheet workspace: the PDF's pages (Qt
/// PDF), its
/// file name, and 打开 (the desktop's PDF viewer) and 打开文件夹 (the file manager with the
/// file selected). The export stages ask the desktop to show a finished PDF through the
/// file-manager interface; in the desktop program this preview answers that request.
#include <QLabel>
#include <QPdfDocument>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "gui/PdfPages.h"
#include "platform/FileManager.h"
#include "platform/ShellServices.h"

namespace szt {

class ExportPreview : public QWidget, public FileManager {
public:
    /// `shell` opens the PDF; `fileManager` shows its folder. Both outlive the preview.
    ExportPreview(ShellServices& shell, FileManager& fileManager, QWidget* parent = nullptr);

    // FileManager: a finished export.
    void ShowItem(const std::string& path) override;

    /// Loads and shows a PDF; false, with the reason in the label, when it cannot be read.
    bool ShowPdf(const QString& path);
    /// Called after a PDF has been loaded, so the workspace can bring the preview forward.
    void OnShown(std::function<void()> f) { shown_ = std::move(f); }

    bool HasDocument() const { return document_.status() == QPdfDocument::Status::Ready && document_.pageCount() > 0; }
    QPdfDocument& Document() { return document_; }
    PdfPages* View() const { return view_; }
    const QString& Path() const { return path_; }
    QPushButton* OpenButton() const { return open_; }
    QPushButton* FolderButton() const { return folder_; }

private:
    ShellServices& shell_;
    FileManager& fileManager_;
    QPdfDocument document_;
    PdfPages* view_;
    QLabel* name_;
    QPushButton* open_;
    QPushButton* folder_;
    QString path_;
    std::function<void()> shown_;
};

}  // namespace szt
