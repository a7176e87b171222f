/*
 * Builds file URLs and argument vectors for headless Chromium. Both vectors start from the same
 * quiet base and differ only in their tail: one prints a page to PDF, the other keeps the browser
 * open on a DevTools pipe. The URL to open comes last in each.
 */
#include "ChromiumPrint.h"

#include <cctype>
#include <cstdio>

namespace szt {

std::string FileUrl(const std::string& absolutePath) {
    std::string url = "file://";
    // Works byte by byte, so each byte of a multi-byte UTF-8 character is escaped on its own; a
    // space becomes %20.
    for (unsigned char c : absolutePath) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            // Three characters plus the terminator, since %02X of an unsigned char never needs
            // more than two digits.
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            url += escape;
        }
    }
    return url;
}

namespace {

// A headless, network-quiet browser with a private profile and no sandbox (the converter
// often runs as root in containers, where Chromium's sandbox cannot start).
std::vector<std::string> QuietBrowserArguments(const std::string& chromium, const std::string& profileFolder) {
    // The chromium path is argv[0] and must be a path, because RunChildProcess does no PATH
    // search.
    return {chromium,
            "--headless",
            "--no-sandbox",
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--user-data-dir=" + profileFolder};
}

}  // namespace

std::vector<std::string> ChromiumPrintArguments(const std::string& chromium, const std::string& profileFolder,
                                                const std::string& pageUrl, const std::string& pdfPath,
                                                bool outline) {
    std::vector<std::string> args = QuietBrowserArguments(chromium, profileFolder);
    args.push_back("--no-pdf-header-footer");
    args.push_back("--print-to-pdf=" + pdfPath);
    // The optional outline flag goes before the page URL, which is appended last.
    if (outline) args.push_back("--generate-pdf-document-outline");
    args.push_back(pageUrl);
    return args;
}

std::vector<std::string> ChromiumPipeArguments(const std::string& chromium, const std::string& profileFolder) {
    std::vector<std::string> args = QuietBrowserArguments(chromium, profileFolder);
    args.push_back("--remote-debugging-pipe");
    args.push_back("about:blank");
    return args;
}

}  // namespace szt
