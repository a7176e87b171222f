/*
 * Watches one PDF converter run, whose time limit is scaled by an estimated page count. Each Poll
 * reports the run as running, written, failed or timed out. A run over its limit is terminated.
 * Failed and timed-out runs remove the partial PDF and the converter's leftovers. Poll is called
 * repeatedly until it returns something other than Running.
 */
#include "worksheet/ConverterRun.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "store/TempFolderLock.h"

namespace szt {

int PrintedPageEstimate(std::string_view html) {
    size_t images = 0;
    for (size_t at = html.find("<img"); at != std::string_view::npos; at = html.find("<img", at + 4)) ++images;
    // Example: 250 image tags in a 60,000-byte page give max(2, 1) = 2, so 3 pages; a page with no
    // images and under 50,000 bytes gives 1.
    return 1 + static_cast<int>(std::max(images / 100, html.size() / 50000));
}

bool IsCompletePdf(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    // At most the last kilobyte is read; a shorter file is read whole.
    const std::streamoff tail = std::min<std::streamoff>(size, 1024);
    std::string end(static_cast<size_t>(tail), '\0');
    in.seekg(size - tail);
    if (!in.read(end.data(), tail)) return false;
    // Trailing newlines, blanks and NULs are stripped; an empty file leaves nothing and fails the
    // length check.
    while (!end.empty() && (end.back() == '\n' || end.back() == '\r' || end.back() == ' ' || end.back() == '\0'))
        end.pop_back();
    return end.size() >= 5 && end.compare(end.size() - 5, 5, "%%EOF") == 0;
}

ConverterRun::ConverterRun(const PathTable& paths, ProcessRunner::ProcessId id, std::string pdfPath,
                           std::chrono::seconds limit)
    : paths_(&paths),
      id_(id),
      pdfPath_(std::move(pdfPath)),
      limit_(limit),
      deadline_(std::chrono::steady_clock::now() + limit) {}

std::optional<ConverterRun> ConverterRun::Start(ProcessRunner& processes, const PathTable& paths,
                                                const std::string& htmlPath, const std::string& pdfPath,
                                                const ConverterSettings& settings, int pages,
                                                const std::vector<std::string>& environment) {
    auto id = RunPdfConverter(processes, paths, htmlPath, pdfPath, settings, environment);
    if (!id) return std::nullopt;
    // A page count of 0 or less counts as 1, so the limit is at least the base plus one page's
    // allowance.
    return ConverterRun(paths, *id, pdfPath, settings.timeLimitBase + settings.timeLimitPerPage * std::max(pages, 1));
}

ConverterRun::Outcome ConverterRun::Poll(ProcessRunner& processes) {
    if (processes.IsRunning(id_)) {
        // The deadline is fixed at construction, and going over it is only noticed at the next
        // Poll.
        if (std::chrono::steady_clock::now() < deadline_) return Outcome::Running;
        processes.Terminate(id_);
        Discard();
        return Outcome::TimedOut;
    }
    // Exit status 0 alone is not enough: a truncated file without the end marker counts as failed.
    if (processes.ExitStatus(id_) == 0 && IsCompletePdf(pdfPath_)) return Outcome::Written;
    Discard();
    return Outcome::Failed;
}

// The PDF's name was free when the run began (nothing is ever overwritten), so whatever
// stands there now is this run's own unfinished output.
void ConverterRun::Discard() {
    std::error_code ec;
    // The error_code overload keeps a missing file from throwing.
    std::filesystem::remove(pdfPath_, ec);
    RemoveConverterLeftovers(*paths_);
}

}  // namespace szt
