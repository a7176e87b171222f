#include "NativePrint.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "BandText.h"
#include "PdfFile.h"
#include "PngImage.h"
#include "SheetLayout.h"
#include "SheetMarkup.h"

namespace szt::native {
namespace {
namespace fs = std::filesystem;

NativeOutcome Declined(std::string why) { return {NativeOutcome::Kind::Declined, {}, std::move(why)}; }

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::string Replace(std::string text, const std::string& what, const std::string& by) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
    return text;
}

std::string PageText(const std::string& text, size_t page, size_t pages) {
    return Replace(Replace(text, "[page]", std::to_string(page)), "[topage]", std::to_string(pages));
}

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
    struct Slot {
        const std::string* text;
        bool header;
        int align;  // -1 left, 0 centre, 1 right
    };
    const Slot slots[] = {{&o.header.left, true, -1},  {&o.header.center, true, 0}, {&o.header.right, true, 1},
                          {&o.footer.left, false, -1}, {&o.footer.center, false, 0}, {&o.footer.right, false, 1}};
    for (const Slot& slot : slots) {
        if (slot.text->empty()) continue;
        std::optional<TextLine> line =
            text.Shape(PageText(*slot.text, page, pages), slot.header ? g.headerSize : g.footerSize, why);
        if (!line) return false;
        const double x = slot.align < 0 ? g.bandLeft
                         : slot.align > 0 ? g.bandRight - line->width
                                          : g.bandCentre - line->width / 2;
        const double baseline = slot.header ? g.headerBottom - line->descent : g.footerTop + line->ascent;
        content += text.Draw(*line, x, g.pageHeight - baseline);
    }
    return true;
}

}  // namespace

NativeOutcome PrintSheet(const ConverterOptions& options, const std::string& page, const std::string& pageFolder,
                         const std::string& title) {
    std::optional<PrintGeometry> geometry = PrintGeometryFor(options);
    if (!geometry) return Declined("options other than the export's");
    SheetReading reading = ReadSheetMarkup(page);
    if (!reading.markup) return Declined(reading.refusal);
    if (!reading.markup->title.empty()) return Declined("a page with a title of its own");
    SheetPlanning planning = PlanSheet(*reading.markup, *geometry);
    if (!planning.plan) return Declined(planning.refusal);
    const SheetPlan& plan = *planning.plan;

    PdfFile pdf;
    const int catalog = pdf.Reserve();
    const int pagesId = pdf.Reserve();
    const int resources = pdf.Reserve();
    const int info = pdf.Reserve();

    std::string imageEntries;
    for (size_t k = 0; k < plan.sources.size(); ++k) {
        std::string relative = plan.sources[k];
        for (char& c : relative)
            if (c == '\\') c = '/';
        std::optional<std::string> bytes = ReadFile(fs::path(pageFolder) / relative);
        // A missing image is the browser's to show (as a broken image).
        if (!bytes) return Declined("the image " + plan.sources[k] + " cannot be read");
        std::string why;
        std::optional<PdfImage> image = ReadPngImage(*bytes, &why);
        if (!image) return Declined("the image " + plan.sources[k] + " is " + why);
        const int id = pdf.Reserve();
        std::string dictionary = image->colour.dictionary;
        if (image->softMask) {
            const int mask = pdf.Reserve();
            pdf.Stream(mask, image->softMask->dictionary, image->softMask->data, true);
            dictionary += " /SMask " + std::to_string(mask) + " 0 R";
        }
        pdf.Stream(id, dictionary, image->colour.data, true);
        imageEntries += "/I" + std::to_string(k) + " " + std::to_string(id) + " 0 R ";
    }

    BandText text;
    std::string kids;
    const size_t pages = plan.pages.size();
    for (size_t p = 0; p < pages; ++p) {
        // The images are set in the browser's own page space: units of 0.24 pt from the top
        // left, with the browser's rounding of that scale. Renderers then round the cells'
        // edges to the same device pixels for both paths.
        std::string content = "q .23999999 0 0 -.23999999 0 " + PdfNumber(geometry->pageHeight - 0.00002) + " cm\n";
        for (const PlacedImage& placed : plan.pages[p]) {
            content += "q " + PdfNumber(placed.width / 0.24) + " 0 0 " + PdfNumber(-placed.height / 0.24) + " " +
                       PdfNumber(placed.x / 0.24) + " " + PdfNumber((placed.y + placed.height) / 0.24) + " cm /I" +
                       std::to_string(placed.image) + " Do Q\n";
        }
        content += "Q\n";
        std::string why;
        if (!DrawBands(options, *geometry, p + 1, pages, text, content, &why)) return Declined(why);
        const int contentId = pdf.Reserve();
        pdf.Stream(contentId, "", Deflate(content), true);
        const int pageId = pdf.Reserve();
        pdf.Object(pageId, "<< /Type /Page /Parent " + std::to_string(pagesId) + " 0 R /MediaBox [0 0 " +
                               PdfNumber(geometry->pageWidth) + " " + PdfNumber(geometry->pageHeight) +
                               "] /Resources " + std::to_string(resources) + " 0 R /Contents " +
                               std::to_string(contentId) + " 0 R >>");
        kids += std::to_string(pageId) + " 0 R ";
    }
    std::string why;
    if (!text.WriteFonts(pdf, &why)) return {NativeOutcome::Kind::Failed, {}, why};
    pdf.Object(resources, "<< /ProcSet [/PDF /Text /ImageB /ImageC /ImageI] /XObject << " + imageEntries +
                              ">> /Font << " + text.ResourceEntries() + ">> >>");
    pdf.Object(pagesId, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>");
    pdf.Object(catalog, "<< /Type /Catalog /Pages " + std::to_string(pagesId) + " 0 R >>");
    const std::string date = PdfDate();
    pdf.Object(info, "<< /Title " + PdfTextString(title) + " /Producer (shizitie htmltopdf) /CreationDate " + date +
                         " /ModDate " + date + " >>");
    return {NativeOutcome::Kind::Written, pdf.Finish(catalog, info), {}};
}

}  // namespace szt::native
