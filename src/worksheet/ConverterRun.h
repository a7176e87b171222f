#pragma once
/// One converter run for one document, as the export stages watch it. Its time limit grows
/// with the document's pages. A PDF counts as written only when the converter exited with 0
/// and the file is complete (it ends with the "%%EOF" marker); otherwise nothing of the run
/// stays: the unfinished or empty PDF and the converter's hidden temporary files are
/// removed, and a converter over its time limit is ended with everything it started.
///
///   auto run = ConverterRun::Start(processes, paths, page, pdf, settings, PrintedPageEstimate(html));
///   if (!run) …could not start…
///   switch (run->Poll(processes)) {  // every stage tick
///   case ConverterRun::Outcome::Running: break;
///   case ConverterRun::Outcome::Written: …show the file…
///   case ConverterRun::Outcome::Failed: case ConverterRun::Outcome::TimedOut: …report…
///   }
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ProcessRunner.h"
#include "store/PathTable.h"
#include "worksheet/PdfConverter.h"

namespace szt {

/// How many pages the page will print on, erring high: the worksheets are tables of image
/// cells, about a hundred and more to a page; the fill-in text is plain text.
int PrintedPageEstimate(std::string_view html);

/// True when the file ends with the PDF end-of-file marker (trailing blanks allowed).
bool IsCompletePdf(const std::string& path);

class ConverterRun {
public:
    enum class Outcome { Running, Written, Failed, TimedOut };

    /// Starts the converter; empty when it could not be started.
    static std::optional<ConverterRun> Start(ProcessRunner& processes, const PathTable& paths,
                                             const std::string& htmlPath, const std::string& pdfPath,
                                             const ConverterSettings& settings, int pages,
                                             const std::vector<std::string>& environment = {});

    /// Looks at the run once, without waiting (except to end a converter over its limit).
    Outcome Poll(ProcessRunner& processes);

    const std::string& PdfPath() const { return pdfPath_; }
    std::chrono::seconds TimeLimit() const { return limit_; }

private:
    ConverterRun(const PathTable& paths, ProcessRunner::ProcessId id, std::string pdfPath, std::chrono::seconds limit);
    void Discard();

    const PathTable* paths_;
    ProcessRunner::ProcessId id_;
    std::string pdfPath_;
    std::chrono::seconds limit_;
    std::chrono::steady_clock::time_point deadline_;
};

}  // namespace szt
