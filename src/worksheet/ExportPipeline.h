#pragma once
/// The end every worksheet and copybook command shares, run by four one-shot 100 ms timer
/// stages of the main frame:
///
///   5100  waits for the preparation job; writes the page, names the PDF, starts the converter
///   5200  watches the PDF's size; when it stands still and the converter has ended, shows
///         the file in the file manager and, for documents with an answer sheet, starts the
///         answer job
///   5300  waits for the answer job; writes the answer page
///   5400  starts the answer sheet's converter (not watched)
///
/// A converter that cannot start, or ends without writing the PDF, stops the stages with a
/// warning instead of leaving them polling.
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "platform/ProcessRunner.h"
#include "worksheet/DocumentTable.h"
#include "worksheet/PdfConverter.h"

namespace szt {

class CMainFrame;

class ExportPipeline {
public:
    explicit ExportPipeline(CMainFrame& frame);
    ExportPipeline(const ExportPipeline&) = delete;
    ExportPipeline& operator=(const ExportPipeline&) = delete;

    /// Registers the four stages on the main frame.
    void Install();

    DocumentTable& Documents() { return documents_; }
    ConverterSettings& Converter() { return converter_; }
    /// The clock of the time stamps (tests fix it).
    void SetClock(std::function<std::time_t()> clock) { clock_ = std::move(clock); }

    /// The common end of the export commands: store the study mode and job kind, start the
    /// preparation job and (re)arm stage 5100. False when a job still runs (the refusal
    /// notice is posted).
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
    bool WritePage(const PageBuilder& builder);
    void StartAnswerSheet();
    void Fail(const std::string& utf8Text);

    CMainFrame& frame_;
    DocumentTable documents_;
    ConverterSettings converter_;
    std::function<std::time_t()> clock_;

    std::optional<DocumentKind> current_;
    std::string pdfPath_;
    std::string answerPath_;
    std::string lastName_;
    uint64_t size_ = 0;
    uint64_t previousSize_ = 0;
    std::optional<ProcessRunner::ProcessId> converterProcess_;
};

}  // namespace szt
