/*
 * Checks that a page is one of this program's worksheets and pulls out its title and images.
 * Reader walks the page tag by tag, skipping blanks and comments and refusing any text or markup
 * it cannot read. ReadSheetMarkup first takes the head, then reads the body either as one table,
 * through ReadTable, or as a flow of images and <br> tags, never both. Every failure goes through
 * Reader::Refuse, which keeps only the first reason, so the refusal handed back names the first
 * thing that failed.
 */
#include "SheetMarkup.h"

#include <cctype>
#include <map>

namespace szt::native {
namespace {

// One start or end tag as ReadTag found it: names are lower-cased, attribute values are kept
// exactly as written.
struct Tag {
    std::string name;  // lower case, "/name" for an end tag
    // Keyed by lower-case name, and ReadTag refuses a name given twice, so each key is unique; an
    // attribute without '=' maps to "".
    std::map<std::string, std::string> attributes;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// Lower-cases byte by byte; the cast to unsigned char keeps bytes above 0x7F within what tolower
// takes.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A cursor over the page: at_ only moves forward, across one tag per Next call or across the text
// TextUntilTag takes.
class Reader {
public:
    explicit Reader(std::string_view page) : page_(page) {}

    // The next tag, skipping blank text and comments; false at the end or on anything else
    // (then `refusal` says what).
    bool Next(Tag& tag) {
        for (;;) {
            while (at_ < page_.size() && IsBlank(page_[at_])) ++at_;
            if (at_ >= page_.size()) return false;
            // Any non-blank byte outside a tag stops the reading here, which is how plain text
            // anywhere in the page is turned away.
            if (page_[at_] != '<') return Refuse("text outside the known elements");
            // A comment is skipped whole; the search for "-->" starts after "<!--", so "<!-->"
            // does not count as closed.
            if (page_.substr(at_, 4) == "<!--") {
                const size_t end = page_.find("-->", at_ + 4);
                if (end == std::string_view::npos) return Refuse("an unterminated comment");
                at_ = end + 3;
                continue;
            }
            return ReadTag(tag);
        }
    }

    // Text up to the next '<' (for the title).
    std::string_view TextUntilTag() {
        // Takes raw bytes, blanks included, and stops before the '<' so that the following Next
        // reads the end tag; with no '<' left it takes the rest and moves to the end.
        const size_t end = page_.find('<', at_);
        std::string_view text = page_.substr(at_, end == std::string_view::npos ? std::string_view::npos : end - at_);
        at_ = end == std::string_view::npos ? page_.size() : end;
        return text;
    }

    // Always returns false so callers can write `return Refuse(...)`; only the first reason is
    // kept, so a caller's broader reason never hides the inner one.
    bool Refuse(std::string why) {
        if (refusal.empty()) refusal = std::move(why);
        return false;
    }

    std::string refusal;

private:
    // On success at_ stands just past the tag's '>'; on refusal at_ is left where the tag began.
    bool ReadTag(Tag& tag) {
        size_t i = at_ + 1;
        const bool end = i < page_.size() && page_[i] == '/';
        if (end) ++i;
        const size_t nameStart = i;
        while (i < page_.size() && std::isalnum(static_cast<unsigned char>(page_[i]))) ++i;
        // The name needs at least one letter or digit right after '<' or "</", so "<!DOCTYPE",
        // "<?xml" and "< p" are refused here.
        if (i == nameStart) return Refuse("markup that is not a plain element");
        // An end tag is marked by a leading '/', e.g. "</TABLE>" gives "/table".
        tag.name = (end ? "/" : "") + Lower(page_.substr(nameStart, i - nameStart));
        tag.attributes.clear();
        for (;;) {
            while (i < page_.size() && IsBlank(page_[i])) ++i;
            if (i >= page_.size()) return Refuse("an unterminated tag");
            if (page_[i] == '>') break;
            // "/>" ends the tag like '>', so "<img .../>" and "<img ...>" read the same; the loop
            // breaks with i on the '>'.
            if (page_[i] == '/' && i + 1 < page_.size() && page_[i + 1] == '>') {
                ++i;
                break;
            }
            const size_t nameAt = i;
            while (i < page_.size() && !IsBlank(page_[i]) && page_[i] != '=' && page_[i] != '>' && page_[i] != '/') ++i;
            if (i == nameAt) return Refuse("a malformed attribute");
            std::string name = Lower(page_.substr(nameAt, i - nameAt));
            std::string value;
            if (i < page_.size() && page_[i] == '=') {
                ++i;
                // A quoted value runs to the next matching quote and may hold blanks or '>'; the
                // quotes themselves are dropped.
                if (i < page_.size() && (page_[i] == '"' || page_[i] == '\'')) {
                    const char quote = page_[i];
                    const size_t close = page_.find(quote, i + 1);
                    if (close == std::string_view::npos) return Refuse("an unterminated attribute value");
                    value = page_.substr(i + 1, close - i - 1);
                    i = close + 1;
                } else {
                    const size_t valueAt = i;
                    // An unquoted value ends at a blank or '>'; "56px/>" is not ours to guess.
                    while (i < page_.size() && !IsBlank(page_[i]) && page_[i] != '>') ++i;
                    value = page_.substr(valueAt, i - valueAt);
                }
            }
            if (tag.attributes.count(name)) return Refuse("an attribute given twice");
            tag.attributes[name] = value;
        }
        at_ = i + 1;
        return true;
    }

    std::string_view page_;
    size_t at_ = 0;
};

// "56px" or "56": a whole number of pixels, within reason.
bool PixelLength(const std::string& value, int& out) {
    // "56px" becomes "56"; the size > 2 test leaves a bare "px" alone, which then fails the digit
    // check.
    std::string digits = value;
    if (digits.size() > 2 && digits.compare(digits.size() - 2, 2, "px") == 0) digits.resize(digits.size() - 2);
    // At most four digits, so stoi cannot overflow and 9999 is the largest length; leading zeros
    // pass ("0056" gives 56).
    if (digits.empty() || digits.size() > 4) return false;
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    out = std::stoi(digits);
    // Zero is refused even though it is all digits.
    return out > 0;
}

// Exactly src, width and height, so any further attribute such as style or alt refuses the page;
// the header of the cell or flow is not consulted here.
bool ReadImage(const Tag& tag, SheetImage& image, Reader& reader) {
    if (tag.attributes.size() != 3 || !tag.attributes.count("src") || !tag.attributes.count("width") ||
        !tag.attributes.count("height"))
        return reader.Refuse("an image without exactly src, width and height");
    image.source = tag.attributes.at("src");
    image.heightAttribute = tag.attributes.at("height");
    if (!PixelLength(tag.attributes.at("width"), image.width) || !PixelLength(tag.attributes.at("height"), image.height))
        return reader.Refuse("an image size that is not a number of pixels");
    // Only printable ASCII other than space, and no '%', ':', '?' or '#', which rules out escapes,
    // URL schemes, queries and fragments; backslashes pass, as in ".\png\HanZi0.png".
    for (unsigned char c : image.source)
        if (c < 0x21 || c >= 0x7F || c == '%' || c == ':' || c == '?' || c == '#')
            return reader.Refuse("an image source that is not a plain relative path");
    if (image.source.empty() || image.source[0] == '/' || image.source[0] == '\\')
        return reader.Refuse("an image source that is not a plain relative path");
    return true;
}

bool Plain(const Tag& tag) { return tag.attributes.empty(); }

// Called just after <table> was read, and reads through </table>. A <tr> opens a new row even when
// the previous one was never closed, </tr> is taken only while a row is open, and each <td> must
// hold one img and then </td>. Returns true at </table> whatever the row state.
bool ReadTable(Reader& reader, SheetTable& table) {
    Tag tag;
    bool rowOpen = false;
    while (reader.Next(tag)) {
        if (tag.name == "/table") return true;
        if (tag.name == "tr" && Plain(tag)) {
            table.rows.emplace_back();
            rowOpen = true;
        } else if (tag.name == "/tr" && rowOpen) {
            rowOpen = false;
        } else if (tag.name == "td" && Plain(tag) && rowOpen) {
            SheetImage image;
            if (!reader.Next(tag) || tag.name != "img" || !ReadImage(tag, image, reader))
                return reader.Refuse("a cell that does not hold one image");
            if (!reader.Next(tag) || tag.name != "/td") return reader.Refuse("a cell that does not hold one image");
            table.rows.back().push_back(std::move(image));
        } else {
            return reader.Refuse("<" + tag.name + "> in a table");
        }
    }
    // Next stopped before </table>, at the end of the page or on a refusal; in the latter case
    // that earlier reason is the one kept.
    return reader.Refuse("a table without its end");
}

}  // namespace

SheetReading ReadSheetMarkup(std::string_view page) {
    // A leading UTF-8 byte order mark is dropped before reading.
    if (page.starts_with("\xEF\xBB\xBF")) page.remove_prefix(3);
    Reader reader(page);
    SheetMarkup markup;
    Tag tag;
    // Records `why` but returns the reader's first refusal, which may be an earlier, more precise
    // one.
    auto refuse = [&reader](const std::string& why) {
        reader.Refuse(why);
        return SheetReading{std::nullopt, reader.refusal};
    };
    // The head: html, head, meta, title, in the order the program writes them.
    bool inBody = false;
    // Accepts html, head, /head, meta and title in any order and any number of times until body;
    // anything else, or text, refuses the page.
    while (!inBody) {
        if (!reader.Next(tag)) return refuse("a page without a body");
        if (tag.name == "html" || tag.name == "head" || tag.name == "/head") {
            if (!Plain(tag)) return refuse("attributes on <" + tag.name + ">");
        } else if (tag.name == "meta") {
            // Only the charset declaration; the page holds no text it would apply to.
            if (Lower(tag.attributes["http-equiv"]) != "content-type") return refuse("a <meta> besides the charset");
        } else if (tag.name == "title" && Plain(tag)) {
            markup.title = reader.TextUntilTag();
            // The title must end at its own end tag: a tag inside it leaves Next on something
            // other than /title.
            if (!reader.Next(tag) || tag.name != "/title") return refuse("a title with markup in it");
        } else if (tag.name == "body" && Plain(tag)) {
            inBody = true;
        } else {
            return refuse("<" + tag.name + "> before the body");
        }
    }

    SheetFlow flow;
    bool sawTable = false;
    bool sawFlow = false;
    bool ended = false;
    // The flags keep the two body forms apart: a table is taken only before any image or <br>, and
    // img or br after a table is refused.
    while (reader.Next(tag)) {
        // After </body> only </html> may follow; Next itself skips blanks and comments.
        if (ended) {
            if (tag.name != "/html") return refuse("content after the body");
            continue;
        }
        if (tag.name == "/body") {
            ended = true;
        } else if (tag.name == "table" && !sawTable && !sawFlow) {
            const auto& a = tag.attributes;
            // Exactly these three attributes, each with the value "0".
            if (a.size() != 3 || a.count("border") == 0 || a.at("border") != "0" || a.count("cellpadding") == 0 ||
                a.at("cellpadding") != "0" || a.count("cellspacing") == 0 || a.at("cellspacing") != "0")
                return refuse("a table with other attributes than the worksheet's");
            SheetTable table;
            // ReadTable has already refused, so its reason is returned as it stands.
            if (!ReadTable(reader, table)) return {std::nullopt, reader.refusal};
            markup.body = std::move(table);
            sawTable = true;
        } else if (tag.name == "img" && !sawTable) {
            SheetImage image;
            if (!ReadImage(tag, image, reader)) return {std::nullopt, reader.refusal};
            // A line is open while lines outnumber endsWithBreak; an image opens one if none is
            // open. Tracing "img br img img br br": line one closes with one image, line two with
            // two, and the last br opens and closes an empty third line.
            if (flow.lines.size() == flow.endsWithBreak.size()) flow.lines.emplace_back();
            flow.lines.back().push_back(std::move(image));
            sawFlow = true;
        } else if (tag.name == "br" && Plain(tag) && !sawTable) {
            // A <br> with no open line still makes one, so a lone <br> gives an empty line.
            if (flow.lines.size() == flow.endsWithBreak.size()) flow.lines.emplace_back();
            flow.endsWithBreak.push_back(true);
            sawFlow = true;
        } else {
            return refuse("<" + tag.name + "> in the body");
        }
    }
    // Next returns false both at the end of the page and on a refusal; only a non-empty refusal
    // tells them apart.
    if (!reader.refusal.empty()) return {std::nullopt, reader.refusal};
    if (!ended) return refuse("a body without its end");
    if (!sawTable) {
        // Closes a still open last line without a break so both vectors have the same length; a
        // body with neither table nor images yields an empty flow.
        if (flow.endsWithBreak.size() < flow.lines.size()) flow.endsWithBreak.push_back(false);
        markup.body = std::move(flow);
    }
    return {std::move(markup), ""};
}

}  // namespace szt::native
