#pragma once
/// 打印预览, 打印, 快速打印 and 打印设置 (57609, 57607, 57608, 57606): they print the exported
/// PDF while its preview is in front, and the reading view otherwise. They are the view's
/// commands, so they reach it before the main frame.
#include <QPrinter>
#include <QTextEdit>
#include <functional>

#include "gui/ExportPreview.h"
#include "shell/DesktopFrame.h"

namespace szt {

namespace PrintIds {
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_DIRECT = 57608;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
}  // namespace PrintIds

class PrintCommands {
public:
    /// `pdfInFront` says whether the preview of an export is the pane on show.
    PrintCommands(DesktopFrame& desktop, QWidget* window, QTextEdit& readingView, ExportPreview& preview,
                  std::function<bool()> pdfInFront);

    /// Whether the next print takes the exported PDF (else the reading view).
    bool PrintsPdf() const;
    /// Paints what is printed onto `printer`, page by page; false when there is nothing.
    bool PrintTo(QPrinter& printer);
    QPrinter& Printer() { return printer_; }

private:
    void Preview();
    void Print(bool askFirst);
    void PageSetup();

    DesktopFrame& desktop_;
    QWidget* window_;
    QTextEdit& reading_;
    ExportPreview& preview_;
    std::function<bool()> pdfInFront_;
    QPrinter printer_{QPrinter::HighResolution};
};

}  // namespace szt
