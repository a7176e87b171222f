#pragma once
/// One conversion: page copy with the print style, browser run, PDF moved into place, and
/// every temporary file removed again whatever happened.
#include <chrono>
#include <csignal>
#include <string>

#include "ConverterOptions.h"

namespace szt {

struct ConversionSettings {
    std::string chromium = "/usr/bin/chromium";
    /// How long the browser may take; 0: 120 s plus 5 s for every page the page is estimated
    /// to print on (about a hundred image cells, or 50,000 bytes, to a page; the export
    /// stages of the program allow the same, so the converter reports its own time-out).
    std::chrono::seconds timeout{0};
    std::string tempFolder = "/tmp";  ///< where the browser profile goes
    Engine engine = Engine::Auto;     ///< when the options name none
    /// The socket of the program's browser broker ("": none). A page for Chromium goes there
    /// first; without an answer it is printed by a browser of the conversion's own.
    std::string brokerSocket;
};

/// Converts options.input into options.output, with the built-in writer when the engine
/// allows it and the page is one of the program's worksheet pages, otherwise with Chromium. The output appears only complete (it is
/// written beside its final name, checked for the PDF end-of-file marker and renamed), so a
/// reader never sees half a document, also when the disk is full. Returns "" on success, otherwise one line saying what failed. `stop` ends a
/// running browser early (see RunChildProcess).
std::string ConvertPage(const ConverterOptions& options, const ConversionSettings& settings,
                        const volatile std::sig_atomic_t* stop);

}  // namespace szt
