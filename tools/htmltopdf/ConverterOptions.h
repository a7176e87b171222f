#pragma once
/// The converter's command line: the options of the classic wkhtmltopdf front end that the
/// export pipeline passes, parsed into one plain structure.
///
///   wkhtmltopdf --page-size A4 -T 6 -B 6 -L 8 -R 8 --header-center "[Lesson]"
///               --footer-center "第[page]页/共[topage]页" --outline in.html out.pdf
///
/// Lengths are millimetres unless a unit (mm, cm, in, pt, px) follows the number. Texts are
/// UTF-8; a text that is not valid UTF-8 is taken as GBK, the program's own encoding.
#include <optional>
#include <string>
#include <vector>

namespace szt {

/// Header or footer: three texts along the page edge and how they are set. "[page]" and
/// "[topage]" in a text stand for the page number and the page count.
struct PageBand {
    std::string left;
    std::string center;
    std::string right;
    std::string fontName;   ///< empty: the renderer's sans-serif face
    double fontSizePt = 12;
    double spacingMm = 0;   ///< gap between the band and the page content
    bool line = false;      ///< rule between the band and the page content

    bool HasText() const { return !left.empty() || !center.empty() || !right.empty(); }
};

/// Who lays out the page: the built-in writer for the program's own worksheet pages with
/// the browser for every other page (Auto), or one of the two whatever the page.
enum class Engine { Auto, Native, Chromium };

struct ConverterOptions {
    std::string pageSize = "A4";  ///< a CSS page size name
    double marginTopMm = 10;
    double marginBottomMm = 10;
    double marginLeftMm = 10;
    double marginRightMm = 10;
    PageBand header;
    PageBand footer;
    bool outline = false;
    bool showHelp = false;
    std::optional<Engine> engine;  ///< --engine; unset: the environment's choice, else Auto
    std::string input;   ///< HTML file path
    std::string output;  ///< PDF file path
};

struct ParsedArguments {
    std::optional<ConverterOptions> options;
    std::string error;  ///< one line, set when options is empty
};

/// `args` excludes the program name.
ParsedArguments ParseConverterArguments(const std::vector<std::string>& args);

/// "auto", "native" or "chromium", in any case.
std::optional<Engine> ParseEngine(const std::string& name);

/// The usage text printed by --help.
const char* ConverterUsage();

}  // namespace szt
