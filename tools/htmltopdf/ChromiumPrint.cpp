#include "ChromiumPrint.h"

#include <cctype>
#include <cstdio>

namespace szt {

std::string FileUrl(const std::string& absolutePath) {
    std::string url = "file://";
    for (unsigned char c : absolutePath) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            url += escape;
        }
    }
    return url;
}

std::vector<std::string> ChromiumPrintArguments(const std::string& chromium, const std::string& profileFolder,
                                                const std::string& pageUrl, const std::string& pdfPath,
                                                bool outline) {
    std::vector<std::string> args = {chromium,
                                     "--headless",
                                     "--no-sandbox",
                                     "--disable-gpu",
                                     "--disable-quic",
                                     "--no-first-run",
                                     "--disable-background-networking",
                                     "--disable-component-update",
                                     "--disable-sync",
                                     "--user-data-dir=" + profileFolder,
                                     "--no-pdf-header-footer",
                                     "--print-to-pdf=" + pdfPath};
    if (outline) args.push_back("--generate-pdf-document-outline");
    args.push_back(pageUrl);
    return args;
}

}  // namespace szt
