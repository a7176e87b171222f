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
    std::chrono::seconds timeout{120};
    std::string tempFolder = "/tmp";  ///< where the browser profile goes
};

/// Converts options.input into options.output. The output appears only complete (it is
/// written beside its final name and renamed), so a reader polling its size never sees half
/// a document. Returns "" on success, otherwise one line saying what failed. `stop` ends a
/// running browser early (see RunChildProcess).
std::string ConvertPage(const ConverterOptions& options, const ConversionSettings& settings,
                        const volatile std::sig_atomic_t* stop);

}  // namespace szt
