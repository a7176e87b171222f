#pragma once
/// Printing a local page to PDF with headless Chromium.
#include <string>
#include <vector>

namespace szt {

/// "file://" URL of an absolute path; bytes other than unreserved characters and "/" are
/// percent-encoded, so blanks, "#" and "%" in folder names survive.
std::string FileUrl(const std::string& absolutePath);

/// The browser's argument vector: a headless, network-quiet run with a private profile
/// folder that prints `pageUrl` to `pdfPath` without the browser's own header and footer.
std::vector<std::string> ChromiumPrintArguments(const std::string& chromium, const std::string& profileFolder,
                                                const std::string& pageUrl, const std::string& pdfPath,
                                                bool outline);

/// The same browser kept running and driven over the DevTools pipe (descriptors 3 and 4)
/// instead of printing one page and quitting.
std::vector<std::string> ChromiumPipeArguments(const std::string& chromium, const std::string& profileFolder);

}  // namespace szt
