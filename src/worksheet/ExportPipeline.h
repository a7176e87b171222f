#pragma once
/// The end every worksheet and copybook command shares, run by four 100 ms timer stages of
/// the main frame:
///
///   5100  waits for the temporary area, then for the preparation job; writes the page,
///         names the PDF, starts the converter
///   5200  watches the converter; once it has written the PDF, shows the file in the file
///         manager, posts "已保存：" and its name and, for documents with an answer sheet,
///         starts the answer job
///   5300  waits for the answer job; writes the answer page
///   5400  starts the answer sheet's converter and watches it
///
/// An export holds the program folder's temporary area (TempFolderLock) from its job to the
/// end of its last conversion, so the desktop program and CLI runs on one program folder
/// never mix their pages and images; a second export waits for it, saying so, and gives up
/// after CKadoHanZiApp::ExportWaitSeconds. A converter that cannot start, fails, leaves an
/// incomplete PDF or runs over its time limit stops the stages with a warning, and no part
/// of its PDF stays (see ConverterRun). Conversions that print with Chromium share one browser
/// for the whole run (see WarmBrowser).
#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "platform/ProcessRunner.h"
#include "worksheet/ConverterRun.h"
#include "worksheet/DocumentTable.h"
#include "worksheet/PdfConverter.h"
#include "worksheet/WarmBrowser.h"

namespace szt {

class CMainFrame;

class ExportPipeline {
public:
    explicit ExportPipeline(CMainFrame& frame);
    ~ExportPipeline();
    ExportPipeline(const ExportPipeline&) = delete;
    ExportPipeline& operator=(const ExportPipeline&) = delete;

    /// Registers the four stages on the main frame.
    void Install();

    DocumentTable& Documents() { return documents_; }
    ConverterSettings& Converter() { return converter_; }
    /// The browser the run's Chromium conversions share (see WarmBrowser).
    WarmBrowser& Browser() { return warm_; }
    /// The clock of the time stamps (tests fix it).
    void SetClock(std::function<std::time_t()> clock) { clock_ = std::move(clock); }

    /// The common end of the export commands: store the study mode and job kind, start the
    /// preparation job (or wait for the temporary area first) and (re)arm stage 5100. False
    /// when a job still runs (the refusal notice is posted).
    bool StartExport(int studyMode, int jobKind);

    // Export state, for the views and tests.
    const std::string& PdfPath() const { return pdfPath_; }
    const std::string& AnswerPath() const { return answerPath_; }
    const std::string& LastName() const { return lastName_; }

private:
    void OnExportPage();     // 5100
    void OnExportWatch();    // 5200
    void OnAnswerPage();     // 5300
    void OnAnswerConvert();  // 5400
    bool BeginJob();
    bool WritePage(const PageBuilder& builder);
    void StartAnswerSheet();
    /// Handles a run's outcome; true when the PDF was written.
    bool Judge(ConverterRun::Outcome outcome, const ConverterRun& run);
    void Fail(const std::string& utf8Text);
    /// The export has ended, well or not: the temporary area is free again.
    void Finish();

    CMainFrame& frame_;
    DocumentTable documents_;
    ConverterSettings converter_;
    std::function<std::time_t()> clock_;

    std::optional<DocumentKind> current_;
    std::string pdfPath_;
    std::string answerPath_;
    std::string lastName_;
    int pages_ = 1;  ///< estimate of the last page written
    bool busy_ = false;        ///< an export holds the temporary area
    bool converting_ = false;  ///< …and has started its converter: a new export waits for it
    bool waiting_ = false;     ///< an export waits for the temporary area
    int pendingJobKind_ = 0;   ///< …with this job kind
    std::chrono::steady_clock::time_point waitEnd_;
    std::optional<ConverterRun> run_;
    std::optional<ConverterRun> answerRun_;
    WarmBrowser warm_;  ///< last: it ends its broker before anything else of the pipeline goes
};

}  // namespace szt
