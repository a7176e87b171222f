/*
 * Builds a GBK HTML document of absolutely placed elements. Each drawing call appends one element
 * to the string of the last page, NewPage opens a fresh string, and Html wraps every page string
 * in a page div under the shared style block. EstimatedWidth and Fitted measure and shorten a line
 * before it is placed.
 */
#include "exam/PlacedPage.h"

#include "text/Encoding.h"
#include "text/GbkChars.h"

namespace szt {

// The page box matches kWidth and kHeight, and the last page drops its page break so no blank
// sheet follows it.
const char* const kPlacedPageStyle =
    "body { margin: 0; }\n"
    "div.page { position: relative; width: 996px; height: 1448px; break-after: page; break-inside: avoid; }\n"
    "div.page:last-child { break-after: auto; }\n"
    "div.page > * { position: absolute; display: block; margin: 0; padding: 0; border: 0; }\n"
    "div.t { white-space: pre; font-family: \"LXGW WenKai\"; font-weight: normal; color: #000000; }\n"
    "div.t.b { font-weight: bold; }\n";

namespace {

std::string Px(int v) { return std::to_string(v) + "px"; }

std::string Place(int x, int y, int width, int height) {
    return "left:" + Px(x) + ";top:" + Px(y) + ";width:" + Px(width) + ";height:" + Px(height);
}

// Only the three markup characters are replaced. Line breaks and tabs are dropped because a text
// div holds one line under white-space: pre.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else if (c != '\n' && c != '\r' && c != '\t') out += c;
    }
    return out;
}

}  // namespace

void PlacedPages::Text(int x, int y, int width, int height, const std::string& text, const TextStyle& style) {
    // Setting line-height to the box height is what centres the single line vertically.
    std::string css = Place(x, y, width, height) + ";font-size:" + Px(style.fontSize) + ";line-height:" + Px(height) +
                      ";text-align:" + (style.align == Align::Centre ? "center" : "left");
    if (!style.colour.empty()) css += ";color:" + style.colour;
    // Appends to the last page; pages_ starts with one page and only ever grows, so back() is
    // valid before any NewPage.
    pages_.back() += std::string("<div class=\"") + (style.bold ? "t b" : "t") + "\" style=\"" + css + "\">" +
                     Escaped(text) + "</div>\n";
}

void PlacedPages::Image(const std::string& source, int x, int y, int width, int height) {
    pages_.back() += "<img src=\"" + source + "\" style=\"" + Place(x, y, width, height) + "\"/>\n";
}

void PlacedPages::Box(int x, int y, int width, int height, const std::string& colour) {
    pages_.back() += "<div style=\"" + Place(x, y, width, height) + ";background:" + colour + "\"></div>\n";
}

void PlacedPages::NewPage() { pages_.emplace_back(); }

std::string PlacedPages::Html() const {
    std::string html = "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\"/>\n<style>\n";
    html += kPlacedPageStyle;
    html += "</style>\n</head>\n<body>\n";
    for (const auto& page : pages_) html += "<div class=\"page\">\n" + page + "</div>\n";
    return html + "</body>\n</html>\n";
}

// Counts half-widths per GBK character: a two-byte character counts two and anything else one.
// Example: two Chinese characters and one letter at font size 24 give 5 halves, so 5 * 24 / 2 =
// 60.
int PlacedPages::EstimatedWidth(const std::string& text, int fontSize) {
    int halves = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t n = GbkCharLength(text, at);
        halves += n == 2 ? 2 : 1;
        at += n;
    }
    return halves * fontSize / 2;
}

std::string PlacedPages::Fitted(const std::string& text, int fontSize, int width) {
    if (EstimatedWidth(text, fontSize) <= width) return text;
    const std::string ellipsis = Utf8ToGbk("…");
    std::string out;
    // Grows the line one character at a time while it, plus the ellipsis (a double-byte GBK
    // character), still fits. Example: four Chinese characters at size 24 in width 50 keep one,
    // since one plus the ellipsis is 48 but two plus it is 72.
    for (size_t at = 0; at < text.size();) {
        const size_t n = GbkCharLength(text, at);
        const std::string next = out + text.substr(at, n);
        if (EstimatedWidth(next + ellipsis, fontSize) > width) break;
        out = next;
        at += n;
    }
    return out + ellipsis;
}

}  // namespace szt
