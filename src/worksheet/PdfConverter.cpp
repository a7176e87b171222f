/*
 * Builds the converter's argument vector and starts the converter from it. ConverterArguments puts
 * the converter path first, then fixed A4 page, margin and font options. It adds a header that
 * names the section taken from the PDF path, and footers taken from the settings around a page
 * counter. The input HTML and the output PDF come last. RunPdfConverter hands that vector to the
 * process runner, and BrowserBrokerProgram derives a sibling program path from the converter's
 * folder.
 */
#include "worksheet/PdfConverter.h"

#include <filesystem>

#include "worksheet/ExportNaming.h"

namespace szt {

std::vector<std::string> ConverterArguments(const PathTable& paths, const std::string& htmlPath,
                                            const std::string& pdfPath, const ConverterSettings& settings) {
    // The footer-center text keeps [page] and [topage] for the converter to fill on each page; the
    // header is SectionName of the PDF path in brackets.
    return {paths.Get(PathId::PdfConverter),
            "--page-size", "A4",
            "--margin-left", "8",
            "--margin-right", "8",
            "--margin-top", "6",
            "--margin-bottom", "6",
            "--header-font-size", "10",
            "--footer-font-size", "12",
            "--outline",
            "--header-center", "[" + SectionName(pdfPath) + "]",
            "--footer-left", settings.makerName,
            "--footer-center", "第[page]页/共[topage]页",
            "--footer-right", settings.webAddress,
            htmlPath,
            pdfPath};
}

std::optional<ProcessRunner::ProcessId> RunPdfConverter(ProcessRunner& processes, const PathTable& paths,
                                                        const std::string& htmlPath, const std::string& pdfPath,
                                                        const ConverterSettings& settings,
                                                        const std::vector<std::string>& environment) {
    const std::vector<std::string> argv = ConverterArguments(paths, htmlPath, pdfPath, settings);
    // An empty list uses the plain Start; any entries go through StartWithEnvironment.
    return environment.empty() ? processes.Start(argv) : processes.StartWithEnvironment(argv, environment);
}

std::string BrowserBrokerProgram(const PathTable& paths) {
    // A converter at .../bin/conv.exe gives .../bin/szt-browser-broker, with no extension added.
    return (std::filesystem::path(paths.Get(PathId::PdfConverter)).parent_path() / "szt-browser-broker").string();
}

}  // namespace szt
