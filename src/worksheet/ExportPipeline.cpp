#include "worksheet/ExportPipeline.h"

#include <cstdio>
#include <fstream>

#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "text/Encoding.h"
#include "text/Trim.h"
#include "worksheet/ExportNaming.h"
#include "worksheet/WorksheetCommands.h"

namespace szt {
namespace {

constexpr int kStageMs = 100;

}  // namespace

ExportPipeline::ExportPipeline(CMainFrame& frame) : frame_(frame), clock_([] { return std::time(nullptr); }) {}

void ExportPipeline::Install() {
    frame_.SetTimerStage(TimerIds::ExportPage, [this] { OnExportPage(); });
    frame_.SetTimerStage(TimerIds::ExportWatch, [this] { OnExportWatch(); });
    frame_.SetTimerStage(TimerIds::AnswerPage, [this] { OnAnswerPage(); });
    frame_.SetTimerStage(TimerIds::AnswerConvert, [this] { OnAnswerConvert(); });
}

bool ExportPipeline::StartExport(int studyMode, int jobKind) {
    CKadoHanZiApp& app = frame_.App();
    // The running job's own stage reads JobKind when it ends; it must not change under it.
    if (!ListsFree(frame_)) return false;
    app.StudyMode = studyMode;
    app.JobKind = jobKind;
    if (!app.StartPreparationJob()) return false;
    frame_.KillTimer(TimerIds::ExportPage);
    frame_.SetTimer(TimerIds::ExportPage, kStageMs);
    return true;
}

void ExportPipeline::Fail(const std::string& utf8Text) { frame_.App().PostNotice(1, Utf8ToGbk(utf8Text), 5); }

bool ExportPipeline::WritePage(const PageBuilder& builder) {
    CKadoHanZiApp& app = frame_.App();
    const std::string& path = app.Paths().Get(PathId::WorksheetPage);
    const std::string html = builder ? builder(app) : std::string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << html;
    out.close();
    if (out) return true;
    Fail("无法写入页面文件：" + path);
    return false;
}

void ExportPipeline::OnExportPage() {
    CKadoHanZiApp& app = frame_.App();
    if (app.JobDone.load() == 0) return;
    frame_.KillTimer(TimerIds::ExportPage);
    const DocumentKind* kind = documents_.Find(app.JobKind);
    if (!kind) return;
    current_ = *kind;
    const TextBox* titleBox = frame_.Services().worksheetTitle;
    const std::string title = titleBox ? Trim(titleBox->GetText()) : std::string();
    if (!WritePage(current_->page)) return;

    const std::time_t now = clock_();
    lastName_ = BuildExportName(title, current_->suffix, app.Lists.PunctuationMarks, now);
    pdfPath_ = ExportPdfPath(app.Paths(), lastName_, now);
    answerPath_.clear();
    converterProcess_ = RunPdfConverter(*frame_.Services().processes, app.Paths(),
                                        app.Paths().Get(PathId::WorksheetPage), pdfPath_, converter_);
    if (!converterProcess_) {
        Fail("无法启动PDF转换程序：" + app.Paths().Get(PathId::PdfConverter));
        return;
    }
    size_ = previousSize_ = 0;
    frame_.SetTimer(TimerIds::ExportWatch, kStageMs);
}

void ExportPipeline::OnExportWatch() {
    CKadoHanZiApp& app = frame_.App();
    ProcessRunner& processes = *frame_.Services().processes;
    size_ = GetFileSize64(pdfPath_);
    app.PostNotice(3, ExportProgressText(size_), 1);
    const bool converterEnded = !converterProcess_ || !processes.IsRunning(*converterProcess_);
    if (size_ == 0 && converterEnded) {
        frame_.KillTimer(TimerIds::ExportWatch);
        Fail("PDF文档生成失败：" + SectionName(pdfPath_) + ".pdf");
        return;
    }
    // Two equal readings 100 ms apart, and a converter that has finished writing.
    if (size_ != previousSize_ || size_ == 0 || !converterEnded) {
        previousSize_ = size_;
        return;
    }
    frame_.KillTimer(TimerIds::ExportWatch);
    frame_.Services().fileManager->ShowItem(pdfPath_);
    if (current_ && current_->answerJobKind != 0) StartAnswerSheet();
}

void ExportPipeline::StartAnswerSheet() {
    CKadoHanZiApp& app = frame_.App();
    answerPath_ = AnswerPdfPath(pdfPath_);
    if (!ListsFree(frame_)) return;
    app.JobKind = current_->answerJobKind;
    if (!app.StartPreparationJob()) return;
    frame_.SetTimer(TimerIds::AnswerPage, kStageMs);
}

void ExportPipeline::OnAnswerPage() {
    if (frame_.App().JobDone.load() == 0) return;
    frame_.KillTimer(TimerIds::AnswerPage);
    if (!current_ || !WritePage(current_->answerPage)) return;
    frame_.SetTimer(TimerIds::AnswerConvert, kStageMs);
}

void ExportPipeline::OnAnswerConvert() {
    frame_.KillTimer(TimerIds::AnswerConvert);
    CKadoHanZiApp& app = frame_.App();
    auto started = RunPdfConverter(*frame_.Services().processes, app.Paths(), app.Paths().Get(PathId::WorksheetPage),
                                   answerPath_, converter_);
    if (!started) Fail("无法启动PDF转换程序：" + app.Paths().Get(PathId::PdfConverter));
}

}  // namespace szt
