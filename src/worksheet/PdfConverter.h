#pragma once
/// The converter's command line. The converter (PathId::PdfConverter) takes wkhtmltopdf's
/// arguments; it is started from an argument vector, so no title or path can change what
/// runs.
///
///   ConverterArguments(paths, html, ".../ExportFileFolder/春天_汉字字帖.pdf", settings)
///   // {converter, "--page-size", "A4", …, "--header-center", "[春天_汉字字帖]", …, html, pdf}
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/ProcessRunner.h"
#include "store/PathTable.h"

namespace szt {

/// The footer texts: the maker's short name (left) and web address (right), UTF-8.
struct ConverterSettings {
    std::string makerName = "识字帖";
    std::string webAddress;  ///< the project has no web site of its own: empty by default
    /// The time a conversion may take: a fixed part plus a part for every printed page.
    std::chrono::seconds timeLimitBase{120};
    std::chrono::seconds timeLimitPerPage{5};
};

std::vector<std::string> ConverterArguments(const PathTable& paths, const std::string& htmlPath,
                                            const std::string& pdfPath, const ConverterSettings& settings);

/// Starts the converter without waiting, with `environment` ("NAME=value") added to its own;
/// empty when it could not be started.
std::optional<ProcessRunner::ProcessId> RunPdfConverter(ProcessRunner& processes, const PathTable& paths,
                                                        const std::string& htmlPath, const std::string& pdfPath,
                                                        const ConverterSettings& settings,
                                                        const std::vector<std::string>& environment = {});

/// The warm browser's broker, beside the converter.
std::string BrowserBrokerProgram(const PathTable& paths);

}  // namespace szt
