#include "shell/PageHost.h"

namespace szt {
namespace {

// Image paths come from the program folder, which may contain a quote or a backslash; as
// plain substitution they would end the script string early or turn "\t" into a tab.
std::string EscapeForScriptString(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x81 && c <= 0xFE && i + 1 < text.size()) {
            // A GBK trail byte may be 0x5C; it belongs to its character and stays as it is.
            out.append(text.substr(i, 2));
            ++i;
            continue;
        }
        if (c == '\\' || c == '\'') out += '\\';
        out += static_cast<char>(c);
    }
    return out;
}

}  // namespace

std::string PageImageScript(std::string_view elementId, std::string_view imagePath) {
    std::string script = "javascript:document.getElementById('strElementId').src = 'strPngFilePath'; void(0);";
    const std::string id = EscapeForScriptString(elementId);
    const std::string path = EscapeForScriptString(imagePath);
    script.replace(script.find("strElementId"), 12, id);
    script.replace(script.find("strPngFilePath"), 14, path);
    return script;
}

bool IsPrivateLink(std::string_view address, const std::vector<std::string_view>& prefixes) {
    for (std::string_view p : prefixes)
        if (address.substr(0, p.size()) == p) return true;
    return false;
}

PageHost::PageHost(BrowserHost& browser, std::vector<std::string_view> prefixes, LinkHandler onLink)
    : browser_(browser), prefixes_(std::move(prefixes)), onLink_(std::move(onLink)) {
    browser_.OnBeforeNavigate([this](const std::string& address) { return OnBeforeNavigate(address); });
}

bool PageHost::OnBeforeNavigate(const std::string& address) {
    if (!IsPrivateLink(address, prefixes_)) return false;
    if (onLink_) onLink_(address);
    return true;
}

void PageHost::SetPageImage(std::string_view elementId, std::string_view imagePath) {
    browser_.RunScript(PageImageScript(elementId, imagePath));
}

}  // namespace szt
