#include "PagePreparation.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace szt {
namespace {

// Decodes one UTF-8 sequence at s[i]; a malformed one yields U+FFFD and consumes one byte.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t trail = c < 0x80 ? 0 : (c >= 0xC2 && c <= 0xDF) ? 1 : (c >= 0xE0 && c <= 0xEF) ? 2
                 : (c >= 0xF0 && c <= 0xF4) ? 3 : 4;
    if (trail == 4 || i + trail >= s.size()) {
        ++i;
        return c < 0x80 ? c : 0xFFFD;
    }
    char32_t cp = trail == 0 ? c : c & (0x3F >> trail);
    for (size_t k = 1; k <= trail; ++k) {
        unsigned char t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (t & 0x3F);
    }
    i += trail + 1;
    return cp;
}

// A CSS string literal in ASCII: quotes, backslashes, controls and everything beyond ASCII
// become hexadecimal escapes; the blank after each escape ends it and is not printed.
std::string CssString(std::string_view text) {
    std::string out = "\"";
    for (size_t i = 0; i < text.size();) {
        char32_t cp = NextCodePoint(text, i);
        if (cp >= 0x20 && cp < 0x7F && cp != '"' && cp != '\\') {
            out += static_cast<char>(cp);
        } else {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\%X ", static_cast<unsigned>(cp == 0 ? 0xFFFD : cp));
            out += escape;
        }
    }
    return out + "\"";
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string MarginBox(const char* name, std::string_view text, const PageBand& band, bool top) {
    std::string family = band.fontName.empty() ? "sans-serif" : CssString(band.fontName) + ", sans-serif";
    std::string box = std::string("  @") + name + " { content: " + MarginBoxContent(text) +
                      "; font-family: " + family + "; font-size: " + Number(band.fontSizePt) + "pt;" +
                      (top ? " vertical-align: bottom; padding-bottom: " : " vertical-align: top; padding-top: ") +
                      Number(band.spacingMm) + "mm;";
    if (band.line) box += top ? " border-bottom: 0.5pt solid black;" : " border-top: 0.5pt solid black;";
    return box + " }\n";
}

// The band's boxes; with a rule all three are generated so that the rule spans the page.
std::string BandBoxes(const PageBand& band, bool top) {
    const char* names[3] = {top ? "top-left" : "bottom-left", top ? "top-center" : "bottom-center",
                            top ? "top-right" : "bottom-right"};
    const std::string* texts[3] = {&band.left, &band.center, &band.right};
    std::string boxes;
    for (int i = 0; i < 3; ++i) {
        if (!texts[i]->empty() || band.line) boxes += MarginBox(names[i], *texts[i], band, top);
    }
    return boxes;
}

size_t FindNoCase(std::string_view haystack, std::string_view needle) {
    auto it = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it == haystack.end() ? std::string_view::npos : static_cast<size_t>(it - haystack.begin());
}

// How the worksheet pages fall on paper. The sheet is centred between the margins. A cell
// row never splits, and a row of pinyin (or of stroke pictures) stays on the page of the
// characters it belongs to, as does the spacer row above it. Table sheets carry their rows
// as <tr>; the copybooks are lines of images ended by <br>, which the script gathers into one
// block per line, a pinyin line together with the character line below it. A placed page
// (the printed tests: one <div class="page"> per printed page) is laid out already.
constexpr std::string_view kSheetLayout =
    "body { width: fit-content; margin: 0 auto; }\n"
    "tr, div.sheet-row { break-inside: avoid; }\n"
    "tr:has(img[height=\"8px\"]), tr:has(img[src*=\"PinYin\"]):has(+ tr img[src*=\"HanZi\"]) "
    "{ break-after: avoid; }\n"
    "</style>\n"
    "<script>\n"
    "document.addEventListener(\"DOMContentLoaded\", function () {\n"
    "  var body = document.body;\n"
    "  if (!body || body.getElementsByTagName(\"table\").length || body.querySelector(\"div.page\")) return;\n"
    "  var lines = [], line = [];\n"
    "  Array.prototype.slice.call(body.childNodes).forEach(function (node) {\n"
    "    line.push(node);\n"
    "    if (node.nodeName === \"BR\") { lines.push(line); line = []; }\n"
    "  });\n"
    "  if (line.length) lines.push(line);\n"
    "  function isHead(nodes) {\n"
    "    var images = nodes.filter(function (n) { return n.nodeName === \"IMG\"; });\n"
    "    return images.length > 0 && images.every(function (i) {\n"
    "      return /PinYin|BiHua/.test(i.getAttribute(\"src\") || \"\");\n"
    "    });\n"
    "  }\n"
    "  for (var k = 0; k < lines.length; ++k) {\n"
    "    var nodes = lines[k];\n"
    "    if (isHead(nodes) && k + 1 < lines.length) nodes = nodes.concat(lines[++k]);\n"
    "    var row = document.createElement(\"div\");\n"
    "    row.className = \"sheet-row\";\n"
    "    body.insertBefore(row, nodes[0]);\n"
    "    nodes.forEach(function (n) { row.appendChild(n); });\n"
    "  }\n"
    "});\n"
    "</script>\n";

}  // namespace

std::string MarginBoxContent(std::string_view text) {
    static constexpr std::string_view kPage = "[page]";
    static constexpr std::string_view kToPage = "[topage]";
    std::string content;
    std::string_view rest = text;
    auto append = [&content](const std::string& token) {
        if (!content.empty()) content += ' ';
        content += token;
    };
    while (!rest.empty()) {
        size_t page = rest.find(kPage);
        size_t toPage = rest.find(kToPage);
        size_t at = std::min(page, toPage);
        if (at == std::string_view::npos) {
            append(CssString(rest));
            break;
        }
        if (at > 0) append(CssString(rest.substr(0, at)));
        bool isPage = at == page;
        append(isPage ? "counter(page)" : "counter(pages)");
        rest.remove_prefix(at + (isPage ? kPage.size() : kToPage.size()));
    }
    return content.empty() ? "\"\"" : content;
}

std::string BuildPageStyle(const ConverterOptions& o) {
    return "<style type=\"text/css\">\n@page {\n  size: " + o.pageSize + ";\n  margin: " + Number(o.marginTopMm) +
           "mm " + Number(o.marginRightMm) + "mm " + Number(o.marginBottomMm) + "mm " + Number(o.marginLeftMm) +
           "mm;\n" + BandBoxes(o.header, true) + BandBoxes(o.footer, false) + "}\n" +
           // Worksheet pages are laid out for the classic converter, which gives a page one CSS
           // pixel per point: a row of 15 cells of 56 pixels fits across A4. Scaling by 72/96
           // keeps those rows whole instead of letting them wrap.
           "html { zoom: 0.75; }\n" + std::string(kSheetLayout);
}

std::string PageTitleElement(std::string_view text) {
    std::string out = "<title>";
    for (size_t i = 0; i < text.size();) {
        char32_t cp = NextCodePoint(text, i);
        if (cp >= 0x20 && cp < 0x7F && cp != '&' && cp != '<' && cp != '>') {
            out += static_cast<char>(cp);
        } else if (cp >= 0x20) {
            char reference[16];
            std::snprintf(reference, sizeof reference, "&#x%X;", static_cast<unsigned>(cp));
            out += reference;
        }
    }
    return out + "</title>\n";
}

bool HasPageTitle(std::string_view page) { return FindNoCase(page, "<title") != std::string_view::npos; }

std::optional<std::string> InjectPageStyle(std::string_view page, std::string_view style) {
    if (page.starts_with("\xFF\xFE") || page.starts_with("\xFE\xFF")) return std::nullopt;
    // '<' never occurs as a GBK trail byte, so these searches cannot match inside a character.
    size_t at = FindNoCase(page, "</head");
    if (at == std::string_view::npos) at = FindNoCase(page, "<body");
    if (at == std::string_view::npos) at = page.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    std::string out;
    out.reserve(page.size() + style.size());
    out.append(page.substr(0, at)).append(style).append(page.substr(at));
    return out;
}

}  // namespace szt
