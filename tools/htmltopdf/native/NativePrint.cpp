/*
 * Turns a page into PDF bytes without a browser, or returns a Declined outcome with its reason.
 * PrintSheet first gets the print geometry for the options and then tries the worksheet reader. A
 * page that is not a worksheet but holds a page div goes to the placed-page reader and PrintPlaced
 * instead. Both paths end in WriteDocument, which embeds each image source once and writes one
 * content stream per page: shapes and text first, then images, then the header and footer bands.
 * It closes the file with fonts, resources, the page tree, the catalog and the info dictionary,
 * and writes the fonts only after every page has been drawn through the shared BandText.
 */
#include "NativePrint.h"

#include <cmath>
#include <ctime>
#include <map>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "BandText.h"
#include "PdfFile.h"
#include "PlacedMarkup.h"
#include "PngImage.h"
#include "SheetLayout.h"
#include "SheetMarkup.h"

namespace szt::native {
namespace {
namespace fs = std::filesystem;

NativeOutcome Declined(std::string why) { return {NativeOutcome::Kind::Declined, {}, std::move(why)}; }

// Reads the whole file as binary. Returns nullopt when the file cannot be opened or a read error
// sets badbit; reaching end of file alone is not a failure.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::string Replace(std::string text, const std::string& what, const std::string& by) {
    // The search resumes after the inserted text, so a replacement that itself contains `what` is
    // not replaced again.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
    return text;
}

// Fills the band placeholders: for page 2 of 5, "[page] / [topage]" becomes "2 / 5".
std::string PageText(const std::string& text, size_t page, size_t pages) {
    return Replace(Replace(text, "[page]", std::to_string(page)), "[topage]", std::to_string(pages));
}

// The current UTC time as a PDF date literal, parentheses included, so it can go into the info
// dictionary as it is. WriteDocument uses the same value for the creation and modification dates.
std::string PdfDate() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "(D:%Y%m%d%H%M%SZ)", &utc);
    return text;
}

// The band texts of one page as content operators; false when a text cannot be set.
bool DrawBands(const ConverterOptions& o, const PrintGeometry& g, size_t page, size_t pages, BandText& text,
               std::string& content, std::string* why) {
    // One of the six band positions: its text, whether it sits in the header, and its horizontal
    // alignment.
    struct Slot {
        const std::string* text;
        bool header;
        int align;  // -1 left, 0 centre, 1 right
    };
    const Slot slots[] = {{&o.header.left, true, -1},  {&o.header.center, true, 0}, {&o.header.right, true, 1},
                          {&o.footer.left, false, -1}, {&o.footer.center, false, 0}, {&o.footer.right, false, 1}};
    for (const Slot& slot : slots) {
        // Unset slots draw nothing, so a page with no band text gets no band operators.
        if (slot.text->empty()) continue;
        std::optional<TextLine> line =
            text.Shape(PageText(*slot.text, page, pages), slot.header ? g.headerSize : g.footerSize, why);
        // A shaping failure leaves `why` as Shape set it and stops the page; WriteDocument turns
        // this into a decline.
        if (!line) return false;
        // Right-aligned text ends at bandRight, and centred text straddles bandCentre. For
        // example, a 40-pt line centred at 297 starts at 277.
        const double x = slot.align < 0 ? g.bandLeft
                         : slot.align > 0 ? g.bandRight - line->width
                                          : g.bandCentre - line->width / 2;
        // Geometry is measured from the page top: a header's descender rests on headerBottom, and
        // a footer's ascender touches footerTop.
        const double baseline = slot.header ? g.headerBottom - line->descent : g.footerTop + line->ascent;
        // PDF y grows upward, so the top-based baseline is flipped: with pageHeight 842 and a
        // baseline of 30, the text sits at y 812.
        content += text.Draw(*line, x, g.pageHeight - baseline);
    }
    return true;
}

// The images in the browser's own page space: units of 0.24 pt from the top left, with the
// browser's rounding of that scale. Renderers then round the cells' edges to the same
// device pixels for both paths.
std::string DrawImages(const std::vector<PlacedImage>& placed, const PrintGeometry& g) {
    // The outer matrix scales by 0.24 pt and flips y with its origin at the page top, so the
    // coordinates below are written in browser units directly. The final Q undoes it.
    std::string content = "q .23999999 0 0 -.23999999 0 " + PdfNumber(g.pageHeight - 0.00002) + " cm\n";
    for (const PlacedImage& p : placed) {
        // An image XObject fills the unit square, so each image is scaled to its size and then
        // moved. The negative height turns it upright again, which is why the move uses its bottom
        // edge, y + height. A 54-pt image at 30,105 pt becomes "225 0 0 -225 125 662.5 cm".
        content += "q " + PdfNumber(p.width / 0.24) + " 0 0 " + PdfNumber(-p.height / 0.24) + " " +
                   PdfNumber(p.x / 0.24) + " " + PdfNumber((p.y + p.height) / 0.24) + " cm /I" +
                   std::to_string(p.image) + " Do Q\n";
    }
    return content + "Q\n";
}

// Turns 0xRRGGBB into three fill components from 0 to 1; 0xEEEEEE gives 0.9333 for each.
std::string Rgb(unsigned colour) {
    return PdfNumber(((colour >> 16) & 0xFF) / 255.0) + " " + PdfNumber(((colour >> 8) & 0xFF) / 255.0) + " " +
           PdfNumber((colour & 0xFF) / 255.0);
}

// A page of the document: its images, then whatever else it draws.
struct DocumentPage {
    // Positions here are in points from the top left; DrawImages turns them into operators when
    // the page is written.
    std::vector<PlacedImage> images;
    std::string drawing;  ///< content operators in points, y up
};

NativeOutcome WriteDocument(const ConverterOptions& options, const PrintGeometry& geometry,
                            const std::vector<std::string>& sources, const std::vector<DocumentPage>& pages,
                            BandText& text, const std::string& pageFolder, const std::string& title) {
    PdfFile pdf;
    // The four shared objects are numbered first so that pages and the trailer can refer to them
    // before their bodies are written at the end.
    const int catalog = pdf.Reserve();
    const int pagesId = pdf.Reserve();
    const int resources = pdf.Reserve();
    const int info = pdf.Reserve();

    std::string imageEntries;
    for (size_t k = 0; k < sources.size(); ++k) {
        std::string relative = sources[k];
        // Backslashes become slashes so the relative path joins under pageFolder with portable
        // separators.
        for (char& c : relative)
            if (c == '\\') c = '/';
        std::optional<std::string> bytes = ReadFile(fs::path(pageFolder) / relative);
        // A missing image is the browser's to show (as a broken image).
        if (!bytes) return Declined("the image " + sources[k] + " cannot be read");
        std::string why;
        std::optional<PdfImage> image = ReadPngImage(*bytes, &why);
        if (!image) return Declined("the image " + sources[k] + " is " + why);
        const int id = pdf.Reserve();
        std::string dictionary = image->colour.dictionary;
        // A PNG with alpha is split in two: the mask becomes its own stream, which the colour
        // image links to through /SMask.
        if (image->softMask) {
            const int mask = pdf.Reserve();
            pdf.Stream(mask, image->softMask->dictionary, image->softMask->data, true);
            dictionary += " /SMask " + std::to_string(mask) + " 0 R";
        }
        pdf.Stream(id, dictionary, image->colour.data, true);
        // The resource name is /I followed by the source index k. This is the same index that
        // PlacedImage::image carries into DrawImages.
        imageEntries += "/I" + std::to_string(k) + " " + std::to_string(id) + " 0 R ";
    }

    std::string kids;
    for (size_t p = 0; p < pages.size(); ++p) {
        // Drawing order: boxes and text first, then images over them, and the bands last.
        std::string content = pages[p].drawing + DrawImages(pages[p].images, geometry);
        std::string why;
        // Bands need the one-based page number and the total, hence p + 1 and pages.size().
        if (!DrawBands(options, geometry, p + 1, pages.size(), text, content, &why)) return Declined(why);
        const int contentId = pdf.Reserve();
        pdf.Stream(contentId, "", Deflate(content), true);
        const int pageId = pdf.Reserve();
        // Every page points to the one shared resources object, so all pages can use every image
        // and font.
        pdf.Object(pageId, "<< /Type /Page /Parent " + std::to_string(pagesId) + " 0 R /MediaBox [0 0 " +
                               PdfNumber(geometry.pageWidth) + " " + PdfNumber(geometry.pageHeight) +
                               "] /Resources " + std::to_string(resources) + " 0 R /Contents " +
                               std::to_string(contentId) + " 0 R >>");
        kids += std::to_string(pageId) + " 0 R ";
    }
    std::string why;
    // Fonts are written only after every page's text has gone through `text`. A failure here is
    // reported as Failed, not Declined.
    if (!text.WriteFonts(pdf, &why)) return {NativeOutcome::Kind::Failed, {}, why};
    pdf.Object(resources, "<< /ProcSet [/PDF /Text /ImageB /ImageC /ImageI] /XObject << " + imageEntries +
                              ">> /Font << " + text.ResourceEntries() + ">> >>");
    pdf.Object(pagesId, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>");
    pdf.Object(catalog, "<< /Type /Catalog /Pages " + std::to_string(pagesId) + " 0 R >>");
    const std::string date = PdfDate();
    pdf.Object(info, "<< /Title " + PdfTextString(title) + " /Producer (shizitie htmltopdf) /CreationDate " + date +
                         " /ModDate " + date + " >>");
    // Finish returns the whole file, with the catalog as the trailer's root.
    return {NativeOutcome::Kind::Written, pdf.Finish(catalog, info), {}};
}

// A placed page as the browser prints it: the sheet's pixels scaled by the print zoom (3/4)
// into the content box; a text line on the baseline the browser gives a line box of that
// height, with the leading split evenly above and below the face's rounded ascent and
// descent.
NativeOutcome PrintPlaced(const ConverterOptions& options, const PrintGeometry& g, const PlacedMarkup& markup,
                          const std::string& pageFolder, const std::string& title) {
    // Both factors are 3/4: the print zoom takes sheet px to CSS px, and 72/96 takes CSS px to
    // points. A 72-px picture is therefore 72 × 0.75 × 0.75 = 40.5 pt wide.
    constexpr double kZoom = 0.75, kPointsPerPixel = 0.75;
    // The browser's content box is 749 px wide: the 747-px sheet stands 1 px in.
    constexpr double kCentring = 1;
    // With contentLeftPx 0, sheet x 40 lies at CSS x 1 + 30 = 31, which is 23.25 pt.
    auto cssX = [&](int x) { return g.contentLeftPx + kCentring + x * kZoom; };
    auto cssY = [&](int y) { return g.contentTopPx + y * kZoom; };
    std::vector<std::string> sources;
    std::map<std::string, size_t> indexOf;
    std::vector<DocumentPage> pages;
    BandText text;
    for (const auto& items : markup.pages) {
        DocumentPage page;
        for (const PlacedItem& item : items) {
            const double left = cssX(item.box.x) * kPointsPerPixel;
            const double top = cssY(item.box.y) * kPointsPerPixel;
            const double width = item.box.width * kZoom * kPointsPerPixel;
            const double height = item.box.height * kZoom * kPointsPerPixel;
            switch (item.kind) {
            case PlacedItem::Kind::Image: {
                // Each distinct source gets the next index the first time it appears, so a
                // repeated picture is embedded once and shares its /Ik name.
                auto [it, added] = indexOf.try_emplace(item.source, sources.size());
                if (added) sources.push_back(item.source);
                page.images.push_back(PlacedImage{it->second, left, top, width, height});
                break;
            }
            case PlacedItem::Kind::Box:
                // PDF rectangles start at their lower edge with y up, hence pageHeight - top -
                // height.
                page.drawing += "q " + Rgb(item.colour) + " rg " + PdfNumber(left) + " " +
                                PdfNumber(g.pageHeight - top - height) + " " + PdfNumber(width) + " " +
                                PdfNumber(height) + " re f Q\n";
                break;
            case PlacedItem::Kind::Text: {
                // An empty line draws nothing and needs no shaping.
                if (item.text.empty()) break;
                std::string why;
                // The size is in points: a 40-px sheet font becomes 22.5 pt.
                std::optional<TextLine> line =
                    text.ShapeInFamily(item.text, item.fontSize * kZoom * kPointsPerPixel, "LXGW WenKai", item.bold, &why);
                if (!line) return Declined(why);
                const double ascentPx = line->ascent / kPointsPerPixel, descentPx = line->descent / kPointsPerPixel;
                const double lineHeightPx = item.box.height * kZoom;
                // The baseline is in CSS px: half the leading, rounded down, sits above the
                // ascent. A 64-px box gives a 48-px line; with an ascent of 18 px and a descent of
                // 6 px, the baseline lies 12 + 18 = 30 px below the box top.
                const double baselinePx = cssY(item.box.y) + std::floor((lineHeightPx - ascentPx - descentPx) / 2) + ascentPx;
                double x = left;
                // Centred text is moved by half the space the shaped line leaves in its box;
                // left-aligned text starts at the box edge.
                if (item.centred) x += (width - line->width) / 2;
                // The fill colour is set inside q/Q so it does not carry over to the next item.
                page.drawing += "q " + Rgb(item.colour) + " rg\n" +
                                text.Draw(*line, x, g.pageHeight - baselinePx * kPointsPerPixel) + "Q\n";
                break;
            }
            }
        }
        pages.push_back(std::move(page));
    }
    return WriteDocument(options, g, sources, pages, text, pageFolder, title);
}

}  // namespace

NativeOutcome PrintSheet(const ConverterOptions& options, const std::string& page, const std::string& pageFolder,
                         const std::string& title) {
    // Options with no print geometry are not the export's, and the page is declined.
    std::optional<PrintGeometry> geometry = PrintGeometryFor(options);
    if (!geometry) return Declined("options other than the export's");
    SheetReading reading = ReadSheetMarkup(page);
    if (!reading.markup) {
        // Only a page holding a page div is tried as a placed page; otherwise the worksheet
        // reader's refusal is the reason given.
        if (page.find("<div class=\"page\">") == std::string::npos) return Declined(reading.refusal);
        PlacedReading placed = ReadPlacedMarkup(page);
        if (!placed.markup) return Declined(placed.refusal);
        return PrintPlaced(options, *geometry, *placed.markup, pageFolder, title);
    }
    if (!reading.markup->title.empty()) return Declined("a page with a title of its own");
    SheetPlanning planning = PlanSheet(*reading.markup, *geometry);
    if (!planning.plan) return Declined(planning.refusal);
    std::vector<DocumentPage> pages;
    // Worksheet pages hold only images, so their drawing stays empty.
    for (auto& placed : planning.plan->pages) pages.push_back(DocumentPage{std::move(placed), {}});
    // With no text items on this path, BandText shapes only the header and footer bands.
    BandText text;
    return WriteDocument(options, *geometry, planning.plan->sources, pages, text, pageFolder, title);
}

}  // namespace szt::native
