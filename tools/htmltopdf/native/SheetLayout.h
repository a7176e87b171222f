#pragma once
/// Where the images of a worksheet page fall on paper, page by page, exactly as the browser
/// path lays out the same page with its print rules: cells and lines scaled by 3/4, the sheet
/// centred between the margins, a row or a line block never split, a spacer row and a pinyin
/// row kept with the row below, a line of pinyin or stroke pictures kept with its characters.
///
/// The geometry is the browser's for the export's own options (A4, margins 6 and 8 mm);
/// PrintGeometryFor() says whether a set of options has one.
#include <optional>
#include <string>
#include <vector>

#include "ConverterOptions.h"
#include "SheetMarkup.h"

namespace szt::native {

/// Lengths in points, from the top left corner of the page.
struct PrintGeometry {
    double pageWidth = 0;
    double pageHeight = 0;
    int contentLeftPx = 0;  ///< the content box, in CSS pixels of 0.75 pt
    int contentTopPx = 0;
    int contentWidthPx = 0;
    int contentHeight64 = 0;  ///< in 1/64 CSS pixels
    // Header and footer: the band texts run from bandLeft to bandRight; the header's line
    // sits on headerBottom, the footer's hangs from footerTop (points from the top).
    double bandLeft = 0, bandRight = 0, bandCentre = 0, headerBottom = 0, footerTop = 0;
    double headerSize = 0, footerSize = 0;  ///< points
};

/// The geometry for `options`, or empty when the browser's layout for them is not known.
std::optional<PrintGeometry> PrintGeometryFor(const ConverterOptions& options);

struct PlacedImage {
    size_t image = 0;  ///< index into SheetPlan::sources
    double x = 0, y = 0, width = 0, height = 0;  ///< points, y from the top of the page
};

struct SheetPlan {
    std::vector<std::string> sources;  ///< distinct image sources, in order of first use
    std::vector<std::vector<PlacedImage>> pages;
};

struct SheetPlanning {
    std::optional<SheetPlan> plan;
    std::string refusal;
};

SheetPlanning PlanSheet(const SheetMarkup& markup, const PrintGeometry& geometry);

}  // namespace szt::native
