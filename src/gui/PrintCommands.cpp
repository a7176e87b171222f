/*
 * Registers the print preview, print, direct print and page setup commands with the desktop frame.
 * At print time PrintsPdf chooses between rasterizing each page of the exported PDF and printing
 * the reading view's text document. All four commands share printer_, so choices made in the setup
 * and print dialogs carry over to later previews and prints. Empty content and a missing printer
 * are reported as notices through the application rather than as errors.
 */
#include "gui/PrintCommands.h"

#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>

#include "text/Encoding.h"

namespace szt {
namespace {

// Sheets are images of text: 300 dots per inch print sharp and keep each page's image
// within a few tens of megabytes.
constexpr double kPdfDpi = 300.0;

}  // namespace

PrintCommands::PrintCommands(DesktopFrame& desktop, QWidget* window, QTextEdit& readingView, ExportPreview& preview,
                             std::function<bool()> pdfInFront)
    : desktop_(desktop), window_(window), reading_(readingView), preview_(preview), pdfInFront_(std::move(pdfInFront)) {
    // The lambdas capture this, so the object must outlive any chance of these commands firing.
    desktop_.SetViewCommand(PrintIds::ID_FILE_PRINT_PREVIEW, [this] { Preview(); });
    desktop_.SetViewCommand(PrintIds::ID_FILE_PRINT, [this] { Print(true); });
    desktop_.SetViewCommand(PrintIds::ID_FILE_PRINT_DIRECT, [this] { Print(false); });
    desktop_.SetViewCommand(PrintIds::ID_FILE_PRINT_SETUP, [this] { PageSetup(); });
}

// Needs both a loaded export and the preview pane in front; otherwise the reading view is printed.
bool PrintCommands::PrintsPdf() const { return preview_.HasDocument() && pdfInFront_(); }

bool PrintCommands::PrintTo(QPrinter& printer) {
    if (!PrintsPdf()) {
        // An empty reading view yields false, so the caller can post the "nothing to print"
        // notice.
        if (reading_.document()->isEmpty()) return false;
        reading_.document()->print(&printer);
        return true;
    }
    QPdfDocument& pdf = preview_.Document();
    QPainter painter;
    // A painter that cannot open the printer yields false, and nothing is printed.
    if (!painter.begin(&printer)) return false;
    for (int page = 0; page < pdf.pageCount(); ++page) {
        if (page > 0) printer.newPage();
        const QSizeF points = pdf.pagePointSize(page);
        // PDF sizes are in points (72 per inch): an A4 page of 595 by 842 points renders at about
        // 2479 by 3508 pixels.
        const QImage image = pdf.render(page, (points * kPdfDpi / 72.0).toSize());
        // The sheet keeps its proportions, as large as the printable area allows.
        const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
        QSizeF fitted = QSizeF(image.size()).scaled(area.size(), Qt::KeepAspectRatio);
        // Placed at the top-left of the printable area, scaled up or down to fit.
        painter.drawImage(QRectF(QPointF(0, 0), fitted), image);
    }
    painter.end();
    return true;
}

void PrintCommands::Preview() {
    QPrintPreviewDialog dialog(&printer_, window_);
    dialog.setWindowTitle(PrintsPdf() ? QStringLiteral("打印预览 - ") + QFileInfo(preview_.Path()).fileName()
                                      : QStringLiteral("打印预览"));
    // The preview calls PrintTo whenever it repaints, and a false result just leaves it blank.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this](QPrinter* p) { PrintTo(*p); });
    // The dialog opens at four fifths of the main window's size.
    dialog.resize(window_->size() * 4 / 5);
    dialog.exec();
}

void PrintCommands::Print(bool askFirst) {
    // Only direct printing checks for printers; the print dialog path lets the user pick or cancel
    // first.
    if (!askFirst && QPrinterInfo::availablePrinters().isEmpty()) {
        desktop_.Frame().App().PostNotice(1, Utf8ToGbk("没有可用的打印机。"), 5);
        return;
    }
    if (askFirst) {
        QPrintDialog dialog(&printer_, window_);
        // Cancelling the dialog prints nothing and posts no notice.
        if (dialog.exec() != QDialog::Accepted) return;
    }
    if (!PrintTo(printer_)) desktop_.Frame().App().PostNotice(1, Utf8ToGbk("没有可以打印的内容。"), 3);
}

void PrintCommands::PageSetup() {
    QPageSetupDialog dialog(&printer_, window_);
    // Whatever the user accepts is stored in printer_ and used by the next preview or print.
    dialog.exec();
}

}  // namespace szt
