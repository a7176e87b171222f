/*
 * Reads the program's own placed-page HTML back into pages of positioned items, and refuses
 * anything else with a reason. ReadPlacedMarkup walks the document with a Cursor that matches
 * exact literals and requires the writer's style block byte for byte. It then reads each page
 * div's pictures, text lines and shaded boxes. Each element's style attribute is split by
 * Declarations, its place is taken out by ReadBox, and its kind-specific declarations are checked
 * and removed; any declaration left over refuses the page. Text is decoded from the three entities
 * and, on a GBK page, converted to UTF-8.
 */
#include "PlacedMarkup.h"

#include <cctype>
#include <map>

#include "text/Encoding.h"

namespace szt::native {

// The program's placed-page writer (src/exam/PlacedPage.cpp) writes this very block.
const char* const kPlacedPageStyle =
    "body { margin: 0; }\n"
    "div.page { position: relative; width: 996px; height: 1448px; break-after: page; break-inside: avoid; }\n"
    "div.page:last-child { break-after: auto; }\n"
    "div.page > * { position: absolute; display: block; margin: 0; padding: 0; border: 0; }\n"
    "div.t { white-space: pre; font-family: \"LXGW WenKai\"; font-weight: normal; color: #000000; }\n"
    "div.t.b { font-weight: bold; }\n";

namespace {

// Sheet size in pixels; every element must lie wholly inside it.
constexpr int kSheetWidth = 996;
constexpr int kSheetHeight = 1448;

// A forward-only reader over the page. Take skips blanks before an exact literal and TakeHere does
// not; a failed match leaves the position unchanged.
class Cursor {
public:
    explicit Cursor(std::string_view s) : s_(s) {}
    void SkipBlanks() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\r' || s_[at_] == '\t')) ++at_;
    }
    bool Take(std::string_view literal) {
        SkipBlanks();
        if (s_.substr(at_, literal.size()) != literal) return false;
        at_ += literal.size();
        return true;
    }
    /// Take() without skipping blanks first.
    bool TakeHere(std::string_view literal) {
        if (s_.substr(at_, literal.size()) != literal) return false;
        at_ += literal.size();
        return true;
    }
    /// The text up to `end` (not skipped over blanks), consuming `end`.
    std::optional<std::string_view> Until(std::string_view end) {
        // Searches from the current position; on failure nothing is consumed.
        const size_t found = s_.find(end, at_);
        if (found == std::string_view::npos) return std::nullopt;
        std::string_view text = s_.substr(at_, found - at_);
        at_ = found + end.size();
        return text;
    }
    bool AtEnd() {
        SkipBlanks();
        return at_ >= s_.size();
    }

private:
    std::string_view s_;
    size_t at_ = 0;
};

// "12px": a whole number of sheet pixels.
bool Pixels(const std::string& value, int& out) {
    // Accepts one to four digits followed by "px": "12px" gives 12, while "px", "12345px", signs
    // and decimals are refused.
    if (value.size() < 3 || value.size() > 6 || value.compare(value.size() - 2, 2, "px") != 0) return false;
    out = 0;
    for (size_t i = 0; i + 2 < value.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(value[i]))) return false;
        out = out * 10 + (value[i] - '0');
    }
    return true;
}

bool Colour(const std::string& value, unsigned& out) {
    // Accepts #rrggbb in either case: "#EEEEEE" gives 0xEEEEEE, and named colours such as red are
    // refused.
    if (value.size() != 7 || value[0] != '#') return false;
    out = 0;
    for (size_t i = 1; i < 7; ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(value[i])));
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        out = out * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    return true;
}

// "left:0px;top:4px;…" as a map; empty when a declaration is malformed or repeated.
std::optional<std::map<std::string, std::string>> Declarations(std::string_view style) {
    std::map<std::string, std::string> out;
    size_t from = 0;
    while (from < style.size()) {
        // A final ';' ends the loop without an empty item, but ";;" or a declaration with no name
        // is refused. Names and values are kept exactly as written, with no trimming.
        size_t end = style.find(';', from);
        if (end == std::string_view::npos) end = style.size();
        const std::string_view item = style.substr(from, end - from);
        const size_t colon = item.find(':');
        if (colon == std::string_view::npos || colon == 0) return std::nullopt;
        // A repeated name fails emplace and refuses the whole style.
        if (!out.emplace(std::string(item.substr(0, colon)), std::string(item.substr(colon + 1))).second)
            return std::nullopt;
        from = end + 1;
    }
    return out;
}

// Reads the four placing declarations (and takes them out of `d`); false when missing or
// off the sheet.
bool ReadBox(std::map<std::string, std::string>& d, PlacedBox& box) {
    const std::pair<const char*, int*> fields[] = {
        {"left", &box.x}, {"top", &box.y}, {"width", &box.width}, {"height", &box.height}};
    for (const auto& [name, value] : fields) {
        auto it = d.find(name);
        if (it == d.end() || !Pixels(it->second, *value)) return false;
        // Each one is removed so later checks can tell which declarations are still unused.
        d.erase(it);
    }
    // A box must have a size and end within the sheet: left 900 with width 200 reaches 1100, past
    // 996.
    return box.width > 0 && box.height > 0 && box.x + box.width <= kSheetWidth && box.y + box.height <= kSheetHeight;
}

// Text with the three entities the writer makes; any other '&' or markup is refused.
std::optional<std::string> Decoded(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Raw markup or a line break means the text is not a single written line.
        if (text[i] == '<' || text[i] == '>' || text[i] == '\n' || text[i] == '\r' || text[i] == '\t') return std::nullopt;
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        bool known = false;
        for (const auto& [entity, c] : {std::pair{"&lt;", '<'}, std::pair{"&gt;", '>'}, std::pair{"&amp;", '&'}}) {
            const std::string_view e(entity);
            if (text.substr(i, e.size()) == e) {
                out += c;
                // Skips the rest of the entity; the loop's own increment steps past its last
                // character.
                i += e.size() - 1;
                known = true;
                break;
            }
        }
        if (!known) return std::nullopt;
    }
    return out;
}

}  // namespace

PlacedReading ReadPlacedMarkup(std::string_view page) {
    auto refuse = [](std::string why) { return PlacedReading{std::nullopt, std::move(why)}; };
    // A UTF-8 byte-order mark is allowed before <html>.
    if (page.starts_with("\xEF\xBB\xBF")) page.remove_prefix(3);
    Cursor c(page);
    if (!c.Take("<html>") || !c.Take("<head>")) return refuse("not a placed page");
    bool gbk = false;
    // The declared charset decides whether texts are converted from GBK later.
    if (c.Take("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\"/>")) gbk = true;
    else if (!c.Take("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>"))
        return refuse("not a placed page");
    if (!c.Take("<style>")) return refuse("not a placed page");
    std::optional<std::string_view> style = c.Until("</style>");
    // The block must equal the program's style preceded by the newline that the writer puts after
    // <style>.
    if (!style || *style != std::string("\n") + kPlacedPageStyle)
        return refuse("a style block other than the placed page's");
    if (!c.Take("</head>") || !c.Take("<body>")) return refuse("a placed page without its body");
    PlacedMarkup markup;
    // Item readers consume their own closing tags, so the next "</div>" that Take matches is the
    // one closing the page.
    while (c.Take("<div class=\"page\">")) {
        std::vector<PlacedItem> items;
        while (!c.Take("</div>")) {
            PlacedItem item;
            std::optional<std::string_view> style;
            if (c.Take("<img src=\"")) {
                item.kind = PlacedItem::Kind::Image;
                auto source = c.Until("\" style=\"");
                // The style is read only when the source was found; either one missing makes the
                // picture malformed.
                style = source ? c.Until("\"/>") : std::nullopt;
                if (!source || !style) return refuse("a malformed picture");
                item.source = std::string(*source);
                for (unsigned char ch : item.source)
                    if (ch < 0x21 || ch >= 0x7F || ch == '%' || ch == ':' || ch == '?' || ch == '#' || ch == '"')
                        return refuse("a picture source that is not a plain relative path");
                if (item.source.empty() || item.source[0] == '/' || item.source[0] == '\\')
                    return refuse("a picture source that is not a plain relative path");
            } else if (c.Take("<div class=\"t")) {
                item.kind = PlacedItem::Kind::Text;
                // TakeHere keeps the attributes tight: the class must be exactly "t" or "t b",
                // followed directly by a space and the style.
                if (c.TakeHere(" b\"")) item.bold = true;
                else if (!c.TakeHere("\"")) return refuse("a text of another class");
                if (!c.TakeHere(" style=\"")) return refuse("a malformed text");
                style = c.Until("\">");
                auto text = style ? c.Until("</div>") : std::nullopt;
                if (!text) return refuse("a malformed text");
                auto decoded = Decoded(*text);
                if (!decoded) return refuse("markup inside a text");
                // Entities are decoded before the GBK conversion; the three characters they stand
                // for are ASCII in both encodings.
                item.text = gbk ? GbkToUtf8(*decoded) : *decoded;
            } else if (c.Take("<div style=\"")) {
                item.kind = PlacedItem::Kind::Box;
                style = c.Until("\"></div>");
                if (!style) return refuse("a malformed box");
            } else {
                return refuse("an element a placed page does not have");
            }
            // Every kind needs the four placing declarations, and its box must lie inside the
            // sheet.
            auto d = Declarations(*style);
            if (!d || !ReadBox(*d, item.box)) return refuse("an element off the sheet or without its place");
            if (item.kind == PlacedItem::Kind::Text) {
                int lineHeight = 0;
                // operator[] inserts an empty value for a missing name, which then fails the
                // checks below; all three names are erased afterwards.
                const std::string align = (*d)["text-align"];
                // A text line needs a line-height equal to its box height, left or center
                // alignment, and a font of at least 4 px. Its colour is optional and stays 0
                // (black) when absent.
                if (!Pixels((*d)["font-size"], item.fontSize) || !Pixels((*d)["line-height"], lineHeight) ||
                    lineHeight != item.box.height || (align != "left" && align != "center") || item.fontSize < 4)
                    return refuse("a text of another style");
                item.centred = align == "center";
                d->erase("font-size");
                d->erase("line-height");
                d->erase("text-align");
                if (auto it = d->find("color"); it != d->end()) {
                    if (!Colour(it->second, item.colour)) return refuse("a colour that is not #rrggbb");
                    d->erase(it);
                }
            } else if (item.kind == PlacedItem::Kind::Box) {
                auto it = d->find("background");
                // A box needs a #rrggbb background.
                if (it == d->end() || !Colour(it->second, item.colour)) return refuse("a box without its colour");
                d->erase(it);
            }
            // Any other declaration refuses the page; the first leftover name in the map's
            // alphabetical order is reported.
            if (!d->empty()) return refuse("a declaration a placed page does not use: " + d->begin()->first);
            items.push_back(std::move(item));
        }
        markup.pages.push_back(std::move(items));
    }
    // A body without any page div is refused.
    if (markup.pages.empty()) return refuse("a placed page without pages");
    // Only blanks may follow </html>.
    if (!c.Take("</body>") || !c.Take("</html>") || !c.AtEnd()) return refuse("content after the pages");
    return {std::move(markup), ""};
}

}  // namespace szt::native
