#include "worksheet/ExportPipeline.h"

#include <cstdio>
#include <fstream>

#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "store/TempFolderLock.h"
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

ExportPipeline::~ExportPipeline() {
    if (busy_) frame_.App().TempLock().Release();
}

bool ExportPipeline::StartExport(int studyMode, int jobKind) {
    CKadoHanZiApp& app = frame_.App();
    // The running job's own stage reads JobKind when it ends; it must not change under it.
    if (!ListsFree(frame_)) return false;
    app.StudyMode = studyMode;
    app.JobKind = jobKind;
    pendingJobKind_ = jobKind;
    frame_.KillTimer(TimerIds::ExportPage);
    // An export of this run that has not reached its converter yet is simply replaced.
    if (!converting_ && app.TempLock().TryAcquire()) {
        waiting_ = false;
        return BeginJob();
    }
    // Another export — of another run on this program folder, or this run's own already
    // converting — uses the page and the images; this one starts when it has finished.
    if (!waiting_) {
        app.PostNotice(2, Utf8ToGbk("正在等待另一个导出完成……"), 3);
        waitEnd_ = std::chrono::steady_clock::now() + std::chrono::seconds(app.ExportWaitSeconds);
    }
    waiting_ = true;
    frame_.SetTimer(TimerIds::ExportPage, kStageMs);
    return true;
}

bool ExportPipeline::BeginJob() {
    CKadoHanZiApp& app = frame_.App();
    // What a converter killed in an earlier run left behind can go now that no other run
    // converts.
    RemoveConverterLeftovers(app.Paths());
    app.JobKind = pendingJobKind_;  // other commands may have used it while this export waited
    if (!app.StartPreparationJob()) {
        app.TempLock().Release();
        return false;
    }
    busy_ = true;
    frame_.SetTimer(TimerIds::ExportPage, kStageMs);
    return true;
}

void ExportPipeline::Fail(const std::string& utf8Text) { frame_.App().PostNotice(1, Utf8ToGbk(utf8Text), 5); }

void ExportPipeline::Finish() {
    busy_ = false;
    converting_ = false;
    frame_.App().ExportConverting = false;
    run_.reset();
    answerRun_.reset();
    frame_.App().TempLock().Release();
}

bool ExportPipeline::WritePage(const PageBuilder& builder) {
    CKadoHanZiApp& app = frame_.App();
    const std::string& path = app.Paths().Get(PathId::WorksheetPage);
    const std::string html = builder ? builder(app) : std::string();
    pages_ = PrintedPageEstimate(html);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << html;
    out.close();
    if (out) return true;
    Fail("无法写入页面文件：" + path);
    return false;
}

bool ExportPipeline::Judge(ConverterRun::Outcome outcome, const ConverterRun& run) {
    const std::string name = SectionName(run.PdfPath()) + ".pdf";
    switch (outcome) {
    case ConverterRun::Outcome::Running:
    case ConverterRun::Outcome::Written:
        return outcome == ConverterRun::Outcome::Written;
    case ConverterRun::Outcome::Failed:
        Fail("PDF文档生成失败：" + name);
        break;
    case ConverterRun::Outcome::TimedOut:
        Fail("PDF转换超过" + std::to_string(run.TimeLimit().count()) + "秒，已停止：" + name);
        break;
    }
    return false;
}

void ExportPipeline::OnExportPage() {
    CKadoHanZiApp& app = frame_.App();
    if (waiting_) {
        if (!converting_ && app.TempLock().TryAcquire()) {
            waiting_ = false;
            frame_.KillTimer(TimerIds::ExportPage);
            BeginJob();
        } else if (std::chrono::steady_clock::now() >= waitEnd_) {
            waiting_ = false;
            frame_.KillTimer(TimerIds::ExportPage);
            Fail("另一个导出仍未完成，本次导出已放弃。");
        }
        return;
    }
    if (app.JobDone.load() == 0) return;
    frame_.KillTimer(TimerIds::ExportPage);
    const DocumentKind* kind = documents_.Find(app.JobKind);
    if (!kind) {
        if (busy_ && !converting_) Finish();
        return;
    }
    current_ = *kind;
    const TextBox* titleBox = frame_.Services().worksheetTitle;
    const std::string title = titleBox ? Trim(titleBox->GetText()) : std::string();
    if (!WritePage(current_->page)) return Finish();

    const std::time_t now = clock_();
    lastName_ = BuildExportName(title, current_->suffix, app.Lists.PunctuationMarks, now);
    pdfPath_ = ExportPdfPath(app.Paths(), lastName_, now, current_->answerJobKind != 0);
    answerPath_.clear();
    ProcessRunner& processes = *frame_.Services().processes;
    const std::vector<std::string> environment = warm_.PrepareConversion(processes, BrowserBrokerProgram(app.Paths()));
    run_ = ConverterRun::Start(processes, app.Paths(), app.Paths().Get(PathId::WorksheetPage), pdfPath_, converter_,
                               pages_, environment);
    if (!run_) {
        Fail("无法启动PDF转换程序：" + app.Paths().Get(PathId::PdfConverter));
        return Finish();
    }
    converting_ = true;
    app.ExportConverting = true;
    frame_.SetTimer(TimerIds::ExportWatch, kStageMs);
}

void ExportPipeline::OnExportWatch() {
    CKadoHanZiApp& app = frame_.App();
    app.PostNotice(3, ExportProgressText(GetFileSize64(pdfPath_)), 1);
    if (!run_) {
        frame_.KillTimer(TimerIds::ExportWatch);
        return;
    }
    const ConverterRun::Outcome outcome = run_->Poll(*frame_.Services().processes);
    if (outcome == ConverterRun::Outcome::Running) return;
    frame_.KillTimer(TimerIds::ExportWatch);
    if (!Judge(outcome, *run_)) return Finish();
    frame_.Services().fileManager->ShowItem(pdfPath_);
    // The file manager may not come to the front (or not exist), so the name is said too.
    app.PostNotice(3, Utf8ToGbk("已保存：" + SectionName(pdfPath_) + ".pdf"), 5);
    if (current_ && current_->answerJobKind != 0) StartAnswerSheet();
    else Finish();
}

void ExportPipeline::StartAnswerSheet() {
    CKadoHanZiApp& app = frame_.App();
    answerPath_ = AnswerPdfPath(pdfPath_);
    // The export's own conversion does not hold the lists back from its answer job.
    if (app.JobRunning() && !ListsFree(frame_)) return Finish();
    app.JobKind = current_->answerJobKind;
    if (!app.StartPreparationJob()) return Finish();
    frame_.SetTimer(TimerIds::AnswerPage, kStageMs);
}

void ExportPipeline::OnAnswerPage() {
    if (frame_.App().JobDone.load() == 0) return;
    frame_.KillTimer(TimerIds::AnswerPage);
    if (!current_ || !WritePage(current_->answerPage)) return Finish();
    answerRun_.reset();
    frame_.SetTimer(TimerIds::AnswerConvert, kStageMs);
}

// Starts the answer sheet's converter, then stays armed to watch it like stage 5200 (without
// progress notices or the file manager): the export holds the temporary area until it ends.
void ExportPipeline::OnAnswerConvert() {
    CKadoHanZiApp& app = frame_.App();
    ProcessRunner& processes = *frame_.Services().processes;
    if (!answerRun_) {
        const std::vector<std::string> environment =
            warm_.PrepareConversion(processes, BrowserBrokerProgram(app.Paths()));
        answerRun_ = ConverterRun::Start(processes, app.Paths(), app.Paths().Get(PathId::WorksheetPage), answerPath_,
                                         converter_, pages_, environment);
        if (answerRun_) return;
        frame_.KillTimer(TimerIds::AnswerConvert);
        Fail("无法启动PDF转换程序：" + app.Paths().Get(PathId::PdfConverter));
        return Finish();
    }
    const ConverterRun::Outcome outcome = answerRun_->Poll(processes);
    if (outcome == ConverterRun::Outcome::Running) return;
    frame_.KillTimer(TimerIds::AnswerConvert);
    Judge(outcome, *answerRun_);
    Finish();
}

}  // namespace szt
