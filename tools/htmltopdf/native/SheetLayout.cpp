#include "SheetLayout.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace szt::native {
namespace {

// Layout runs in 1/64 CSS pixels, as the browser's does; sizes in the page are scaled by 3/4
// (the print rules' zoom), so an attribute pixel is 48 units.
constexpr int kUnit = 64;
constexpr int kAttributePixel = 48;
constexpr double kPointsPerPixel = 0.75;
// The browser's default face, DejaVu Serif at 12 px after the zoom, gives an image line
// 11 px above the baseline at least and 3 px below it, an empty line 14 px, and a blank
// between images of 244/64 px.
constexpr int kStrutAscent = 11 * kUnit;
constexpr int kStrutDescent = 3 * kUnit;
constexpr int kSpace = 244;

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

struct Planner {
    const PrintGeometry& g;
    SheetPlan plan;
    std::map<std::string, size_t> indexOf;
    int y = 0;  // units below the content top on the current page
    std::string refusal;

    explicit Planner(const PrintGeometry& geometry) : g(geometry) { plan.pages.emplace_back(); }

    bool Refuse(std::string why) {
        if (refusal.empty()) refusal = std::move(why);
        return false;
    }

    // Makes room for a block of `height` units that must not split; false when it cannot fit
    // any page.
    bool Reserve(int height) {
        if (height > g.contentHeight64) return Refuse("a row taller than a page");
        if (y > 0 && y + height > g.contentHeight64) {
            plan.pages.emplace_back();
            y = 0;
        }
        return true;
    }

    void Place(const SheetImage& image, int x64, int top64) {
        auto [it, added] = indexOf.try_emplace(image.source, plan.sources.size());
        if (added) plan.sources.push_back(image.source);
        // Images are painted on whole pixels.
        const int xPx = g.contentLeftPx + x64 / kUnit;
        const int yPx = g.contentTopPx + top64 / kUnit;
        plan.pages.back().push_back(PlacedImage{it->second, xPx * kPointsPerPixel, yPx * kPointsPerPixel,
                                                image.width * kAttributePixel / kUnit * kPointsPerPixel,
                                                image.height * kAttributePixel / kUnit * kPointsPerPixel});
    }

    // The left edge of a sheet `width` units wide, centred in the content box.
    int Left(int width) const { return (g.contentWidthPx * kUnit - std::min(width, g.contentWidthPx * kUnit)) / 2; }
};

int Scaled(int attributePixels) { return attributePixels * kAttributePixel; }

bool WholePixels(const SheetImage& image) {
    return Scaled(image.width) % kUnit == 0 && Scaled(image.height) % kUnit == 0;
}

bool PlanTable(const SheetTable& table, Planner& p) {
    std::vector<int> columns;
    std::vector<int> heights;
    for (const auto& row : table.rows) {
        int height = 0;
        for (size_t c = 0; c < row.size(); ++c) {
            const SheetImage& cell = row[c];
            if (!WholePixels(cell)) return p.Refuse("an image size that falls between pixels");
            if (c == columns.size()) columns.push_back(Scaled(cell.width));
            else if (columns[c] != Scaled(cell.width)) return p.Refuse("a column of cells of different widths");
            if (c > 0 && Scaled(cell.height) != height) return p.Refuse("a row of cells of different heights");
            height = Scaled(cell.height);
        }
        heights.push_back(height);
    }
    int width = 0;
    for (int w : columns) width += w;
    if (width > p.g.contentWidthPx * kUnit) return p.Refuse("a table wider than the page");
    const int left = p.Left(width);

    // A spacer row, and a pinyin row above a row of characters, stay with the row below.
    auto keepsWithNext = [&](size_t r) {
        if (r + 1 >= table.rows.size()) return false;
        bool spacer = false, pinyin = false, characters = false;
        for (const SheetImage& cell : table.rows[r]) {
            spacer = spacer || cell.heightAttribute == "8px";
            pinyin = pinyin || Contains(cell.source, "PinYin");
        }
        for (const SheetImage& cell : table.rows[r + 1]) characters = characters || Contains(cell.source, "HanZi");
        return spacer || (pinyin && characters);
    };
    for (size_t r = 0; r < table.rows.size();) {
        size_t end = r;
        int height = heights[r];
        while (keepsWithNext(end)) height += heights[++end];
        if (!p.Reserve(height)) return false;
        for (; r <= end; ++r) {
            int x = left;
            for (size_t c = 0; c < table.rows[r].size(); ++c) {
                p.Place(table.rows[r][c], x, p.y);
                x += columns[c];
            }
            p.y += heights[r];
        }
    }
    return true;
}

struct LineBox {
    std::vector<const SheetImage*> images;
    int width = 0;
    int height = 0;
    int baseline = 0;
};

bool IsHeadLine(const std::vector<SheetImage>& line) {
    if (line.empty()) return false;
    return std::all_of(line.begin(), line.end(), [](const SheetImage& i) {
        return Contains(i.source, "PinYin") || Contains(i.source, "BiHua");
    });
}

// The line boxes of one source line, wrapped where the next image would overflow.
std::vector<LineBox> WrapLine(const std::vector<SheetImage>& line, int available) {
    std::vector<LineBox> boxes(1);
    for (const SheetImage& image : line) {
        LineBox* box = &boxes.back();
        const int add = (box->images.empty() ? 0 : kSpace) + Scaled(image.width);
        if (!box->images.empty() && box->width + add > available) {
            boxes.emplace_back();
            box = &boxes.back();
        }
        box->width += box->images.empty() ? Scaled(image.width) : add;
        box->images.push_back(&image);
    }
    for (LineBox& box : boxes) {
        int above = kStrutAscent;
        for (const SheetImage* image : box.images) above = std::max(above, Scaled(image->height));
        box.baseline = above;
        box.height = above + kStrutDescent;
    }
    return boxes;
}

int UnwrappedWidth(const std::vector<SheetImage>& line) {
    int width = 0;
    for (const SheetImage& image : line) width += (width ? kSpace : 0) + Scaled(image.width);
    return width;
}

bool PlanFlow(const SheetFlow& flow, Planner& p) {
    const int available = p.g.contentWidthPx * kUnit;
    int widest = 0;
    for (const auto& line : flow.lines) {
        for (const SheetImage& image : line)
            if (!WholePixels(image)) return p.Refuse("an image size that falls between pixels");
        widest = std::max(widest, UnwrappedWidth(line));
    }
    const int left = p.Left(widest);
    for (size_t k = 0; k < flow.lines.size(); ++k) {
        // A line of pinyin or stroke pictures goes with the line after it.
        std::vector<LineBox> block = WrapLine(flow.lines[k], available);
        if (IsHeadLine(flow.lines[k]) && k + 1 < flow.lines.size()) {
            std::vector<LineBox> next = WrapLine(flow.lines[++k], available);
            block.insert(block.end(), next.begin(), next.end());
        }
        int height = 0;
        for (const LineBox& box : block) height += box.height;
        if (!p.Reserve(height)) return false;
        for (const LineBox& box : block) {
            int x = left;
            for (const SheetImage* image : box.images) {
                p.Place(*image, x, p.y + box.baseline - Scaled(image->height));
                x += Scaled(image->width) + kSpace;
            }
            p.y += box.height;
        }
    }
    return true;
}

}  // namespace

std::optional<PrintGeometry> PrintGeometryFor(const ConverterOptions& o) {
    // Measured on the browser's output for the export's command line: the print rules' zoom
    // scales the margins as well, and the page is the browser's A4.
    const bool exportOptions = o.pageSize == "A4" && o.marginTopMm == 6 && o.marginBottomMm == 6 &&
                               o.marginLeftMm == 8 && o.marginRightMm == 8;
    auto plainBand = [](const PageBand& band) { return band.fontName.empty() && band.spacingMm == 0 && !band.line; };
    if (!exportOptions || !plainBand(o.header) || !plainBand(o.footer) || o.header.fontSizePt != 10 ||
        o.footer.fontSizePt != 12)
        return std::nullopt;
    PrintGeometry g;
    g.pageWidth = 594.96;
    g.pageHeight = 841.92;
    g.contentLeftPx = 23;
    g.contentTopPx = 17;
    g.contentWidthPx = 750;
    g.contentHeight64 = static_cast<int>(std::floor((g.pageHeight / kPointsPerPixel - 2 * 17) * kUnit));
    // The margin boxes are not snapped to pixels sideways (8 mm under the zoom is 1451/64
    // px); the footer's box starts on the pixel below the content.
    g.bandLeft = 1451.0 / kUnit * kPointsPerPixel;
    g.bandRight = g.pageWidth - g.bandLeft;
    // The browser centres its middle boxes half a point right of the page's centre.
    g.bandCentre = g.pageWidth / 2 + 0.51;
    g.headerBottom = 17 * kPointsPerPixel;
    g.footerTop = std::round(g.pageHeight / kPointsPerPixel - 17) * kPointsPerPixel;
    g.headerSize = 10 * 0.75;
    g.footerSize = 12 * 0.75;
    return g;
}

SheetPlanning PlanSheet(const SheetMarkup& markup, const PrintGeometry& geometry) {
    Planner p(geometry);
    const bool planned = std::holds_alternative<SheetTable>(markup.body)
                             ? PlanTable(std::get<SheetTable>(markup.body), p)
                             : PlanFlow(std::get<SheetFlow>(markup.body), p);
    if (!planned) return {std::nullopt, p.refusal};
    return {std::move(p.plan), ""};
}

}  // namespace szt::native
